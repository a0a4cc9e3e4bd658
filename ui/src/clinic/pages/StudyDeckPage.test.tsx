// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { StudyDeckPage } from "./StudyDeckPage";
import { clickButton, recordingFetch, renderPage, settle } from "./testing/renderPage";

const t = testRoot(() => localStorage.clear());

const IDS = { techniques: [1, 2, 3].map((id) => ({ id, storyStage: id === 3 ? "Polishing" : "Development" })) };
const answer = (path: string) =>
  path === "/api/techniques/ids"
    ? IDS
    : /^\/api\/techniques\/\d$/.test(path)
      ? { id: Number(path.slice(-1)), name: `Card ${path.slice(-1)}` }
      : null;

const seen = () => JSON.parse(localStorage.getItem("qm-seen") ?? "[]") as number[];
const progress = () => t.host.querySelector(".qm-deck-progress .qm-count-line")?.textContent;
const next = () => clickButton(t.host, "›");

describe("the study deck", () => {
  it("marks each card seen on Next, the last one too, and then shows the deck done", async () => {
    const { asked, fetch } = recordingFetch(answer);
    await renderPage(t, fetch, <StudyDeckPage pathname="/discover" search="" />);
    await settle();
    expect(progress()).toBe("3 remaining · 0%");
    expect(asked.filter((p) => p !== "/api/techniques/ids").sort()).toEqual([
      "/api/techniques/1",
      "/api/techniques/2",
      "/api/techniques/3",
    ]);
    await next();
    await clickButton(t.host, "‹");
    expect(seen()).toHaveLength(1);
    await next();
    await next();
    await next();
    expect(seen().sort()).toEqual([1, 2, 3]);
    expect(progress()).toBe("Deck complete");
    expect(t.host.textContent).toContain("You’ve seen every card in this selection.");
    // Each card was fetched once for this deck.
    expect(asked.filter((p) => p !== "/api/techniques/ids")).toHaveLength(3);
  });

  it("leaves seen cards out after a restart until the deck is reset", async () => {
    localStorage.setItem("qm-seen", JSON.stringify([1, 2]));
    const { fetch } = recordingFetch(answer);
    await renderPage(t, fetch, <StudyDeckPage pathname="/discover" search="" />);
    await settle();
    await clickButton(t.host, "Development");
    expect(t.host.textContent).toContain("All cards seen!");
    await clickButton(t.host, "Reset & Start Again");
    expect(seen()).toEqual([]);
    expect(progress()).toBe("2 remaining · 0%");
  });

  it("keeps a card whose record does not come on its loading line", async () => {
    const { fetch } = recordingFetch((path) => (path === "/api/techniques/ids" ? IDS : null));
    await renderPage(t, fetch, <StudyDeckPage pathname="/discover" search="" />);
    await settle();
    expect(t.host.querySelector(".qm-deck-frame")?.textContent).toBe("Loading…");
  });
});
