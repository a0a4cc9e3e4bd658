// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { LibraryFetch } from "../../../cardvault";
import { LibraryFetchProvider } from "../data/LibraryData";
import { NamesPage } from "./NamesPage";

const t = testRoot();

const json = (body: unknown) => new Response(JSON.stringify(body), { status: 200 });
const fetch: LibraryFetch = async (path) => {
  const url = new URL(`http://x${path}`);
  if (url.pathname === "/api/names/letters") return json({ counts: { A: 2, B: 1 } });
  if (url.pathname === "/api/names/themes") return json({ themes: [{ slug: "sea", displayName: "Of the Sea", count: 2 }] });
  if (url.pathname === "/api/names/theme/sea")
    return json({
      names: [
        { id: 1, name: "<i>Marin</i>", origin: "Latin", meaning: "of the sea" },
        { id: 2, name: "Dylan", origin: "Welsh", meaning: "" },
      ],
    });
  throw new TypeError("offline");
};

describe("the Character Names page", () => {
  it("opens a theme, shows names as text with their origin, and copies one on click", async () => {
    const copy = vi.fn(async () => {});
    await act(async () =>
      t.root.render(
        <LibraryFetchProvider fetch={fetch}>
          <NamesPage pathname="/names" copy={copy} />
        </LibraryFetchProvider>,
      ),
    );
    expect(t.host.textContent).toContain("2 male names across themes. Click any name to copy.");
    await act(async () => t.host.querySelector<HTMLButtonElement>(".qm-theme-row")!.click());
    const names = [...t.host.querySelectorAll<HTMLButtonElement>(".qm-name")];
    expect(names.map((n) => n.querySelector(".qm-name-name")?.textContent)).toEqual(["<i>Marin</i>", "Dylan"]);
    expect(t.host.querySelector(".qm-name i")).toBeNull();
    expect(names[0].title).toBe('Latin: "of the sea"');
    expect(names[1].title).toBe("Welsh");
    await act(async () => names[1].click());
    expect(copy).toHaveBeenCalledWith("Dylan");
    expect(t.host.textContent).toContain("Copied “Dylan”");
  });
});
