// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { IndexPage } from "./IndexPage";
import { clickButton, recordingFetch, renderPage } from "./testing/renderPage";

const t = testRoot();

const META = {
  data: {
    lensGroups: [{ lensName: "Reader Experience", categories: [{ id: 7, name: "Irony", count: 45 }] }],
    totalCount: 45,
    psychAreas: [{ slug: "surface", label: "Surface", totalCount: 2, lenses: [{ lensName: "Power", count: 2 }] }],
    psychCardCount: 2,
  },
};

const technique = (id: number) => ({ id, name: `Technique ${id}`, techniqueNumber: `T${id}`, definition: "", categoryName: "Irony" });

function answer(path: string) {
  if (path === "/api/archive/meta") return META;
  if (path.startsWith("/api/techniques?search=")) return { data: [], meta: { total: 0, page: 1, limit: 20, totalPages: 0 } };
  if (path.startsWith("/api/techniques?"))
    return { data: [technique(1), technique(2)], meta: { total: 45, page: 1, limit: 20, totalPages: 3 } };
  if (path.startsWith("/api/psych-cards/search?"))
    return { data: [{ id: 9, title: "The Need to Win", lensName: "Power", level: "Anchor" }], meta: { total: 1 } };
  return null;
}

const typeSearch = async (text: string) => {
  const input = t.host.querySelector<HTMLInputElement>(".qm-index-search input")!;
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  await act(async () => {
    setter.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
};

describe("the Index", () => {
  it("asks again on every change, back on page 1 for any change but the page", async () => {
    const { asked, fetch } = recordingFetch(answer);
    await renderPage(t, fetch, <IndexPage pathname="/archive" search="" />);
    expect(asked).toEqual(["/api/archive/meta", "/api/techniques?page=1&limit=20"]);
    expect(t.host.querySelector(".qm-count-line")?.textContent).toBe("45 techniques");

    await clickButton(t.host, "Reader Experience");
    await clickButton(t.host, "Irony");
    await clickButton(t.host, "Next →");
    await clickButton(t.host, "Next →");
    expect(t.host.querySelector(".qm-index-pages")?.textContent).toContain("Page 3 of 3");
    await clickButton(t.host, "Power Filters");
    await clickButton(t.host, "– Static");
    expect(asked.slice(2)).toEqual([
      "/api/techniques?categoryId=7&page=1&limit=20",
      "/api/techniques?categoryId=7&page=2&limit=20",
      "/api/techniques?categoryId=7&page=3&limit=20",
      "/api/techniques?categoryId=7&page=1&limit=20&pacingDelta=Static",
    ]);
    expect(t.host.querySelector(".qm-count-line")?.textContent).toBe("45 techniques in Irony");
  });

  it("asks for a psychology lens, and resets the level when the selection changes", async () => {
    const { asked, fetch } = recordingFetch(answer);
    await renderPage(t, fetch, <IndexPage pathname="/archive" search="" />);
    await clickButton(t.host, "All Psychology");
    await clickButton(t.host, "Breaking Point");
    await clickButton(t.host, "Surface");
    await clickButton(t.host, "Power");
    expect(asked.slice(2)).toEqual([
      "/api/psych-cards/search?page=1&limit=20",
      "/api/psych-cards/search?level=Terminal&page=1&limit=20",
      "/api/psych-cards/search?lens=Power&page=1&limit=20",
    ]);
    expect(t.host.querySelector(".qm-goal.is-on")?.textContent).toBe("All");
  });

  it("searches both kinds at once from the address's q, showing only the kind with hits", async () => {
    const { asked, fetch } = recordingFetch(answer);
    await renderPage(t, fetch, <IndexPage pathname="/archive" search="?q=win" />);
    expect(t.host.querySelector<HTMLInputElement>(".qm-index-search input")?.value).toBe("win");
    expect(asked.slice(1)).toEqual(["/api/techniques?search=win&page=1&limit=20", "/api/psych-cards/search?search=win&page=1&limit=20"]);
    expect([...t.host.querySelectorAll(".qm-index-section > h3")].map((h) => h.textContent)).toEqual(["Psychology · 1"]);
    expect(t.host.querySelector(".qm-count-line")?.textContent).toBe('0 techniques · 1 psychology card matching "win"');
    expect(t.host.querySelector(".qm-index-pages")).toBeNull();
  });

  it("says so when a search finds nothing, and when the library does not answer", async () => {
    const { fetch } = recordingFetch((path) =>
      path === "/api/archive/meta" ? META : path.includes("search=") ? { data: [], meta: { total: 0 } } : null,
    );
    await renderPage(t, fetch, <IndexPage pathname="/archive" search="" />);
    expect(t.host.querySelector(".qm-empty-note")?.textContent).toBe("No techniques found.");
    await typeSearch("zzz");
    expect(t.host.querySelector(".qm-empty-note")?.textContent).toBe("No results found.");
  });
});
