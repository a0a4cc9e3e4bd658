// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { PlannerPage } from "../../../shell/planner/PlannerPage";
import { createMemorySession } from "../../controller/memorySession";
import { testBoard } from "../../view/testBoards";
import { testRoot } from "../../../kit/testing/testRoot";
import { openFilterMatrix, pageFilters, provideFilterInputs, setSpotlight } from "..";

const t = testRoot();

afterEach(() => {
  pageFilters.resetForProject();
  provideFilterInputs({ arcItems: undefined, storyObjects: undefined });
});

// Slot 0: Ann, with a stacked card of Ben. Slot 1: Ben. Slot 2: Cara. Slot 3 stays empty.
function mount() {
  const board = testBoard([{ card: "Arrival", stack: ["Aside"] }, { card: "Bargain" }, { card: "Crossing" }, { card: null }], {
    sceneChars: [["Ann"], ["Ben"], ["Cara"], null],
    stackChars: [[["Ben"]], null, null, null],
  });
  const session = createMemorySession({ boards: [board] });
  act(() => t.root.render(<PlannerPage session={session} />));
  return session;
}

const q = (sel: string) => t.host.querySelector(sel);
const qa = (sel: string) => [...t.host.querySelectorAll(sel)];
const slotShown = (i: number) => q(`[data-drop-slot="${i}"]`) !== null;
const stackedShown = (i: number, j: number) => q(`[data-slot="${i}"][data-stack="${j}"]`) !== null;

function click(el: Element | null | undefined) {
  if (!el) throw new Error("nothing to click");
  act(() => (el as HTMLElement).click());
}

function option(label: string): Element | undefined {
  return qa(".qm-fm-option").find((b) => b.textContent?.includes(label));
}

describe("the filter matrix on the page", () => {
  it("narrows the board to a character's cards, counts them, and clears", () => {
    mount();
    act(() => openFilterMatrix());
    expect(q(".qm-fm-count")?.textContent).toBe("3 beats, nothing filtered");
    expect((q(".qm-fm-clear-all") as HTMLButtonElement).disabled).toBe(true);
    expect(qa(".qm-fm-section-title").map((h) => h.textContent)).toEqual(["Characters", "Status"]);

    click(option("Ben"));
    expect(q(".qm-fm-count")?.textContent).toBe("Showing 2 of 3 beats");
    expect(q('[data-facet="characters"] .qm-fm-clear')).not.toBeNull();
    // Slot 0 shows for its stacked card alone: its own card hidden, its stack laid out.
    expect([slotShown(0), stackedShown(0, 0), slotShown(1), slotShown(2)]).toEqual([false, true, true, false]);
    expect(q(".qm-filter-banner")?.textContent).toContain("showing 2 of 3 beats");

    const backdrop = q(".qm-fm-backdrop")!;
    act(() => void backdrop.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(q(".qm-fm")).toBeNull();

    click(qa(".qm-filter-banner button").find((b) => b.textContent === "Clear all"));
    expect([slotShown(0), stackedShown(0, 0), slotShown(1), slotShown(2)]).toEqual([true, false, true, true]);
    expect(q(".qm-filter-banner")).toBeNull();
  });

  it("lets a facet's Clear and the × close work, and the filters stay while the matrix is closed", () => {
    mount();
    act(() => openFilterMatrix());
    click(option("Cara"));
    click(option("Ann"));
    expect(q(".qm-fm-count")?.textContent).toBe("Showing 2 of 3 beats");
    click(q('[data-facet="characters"] .qm-fm-clear'));
    expect(q(".qm-fm-count")?.textContent).toBe("3 beats, nothing filtered");
    click(option("Cara"));
    click(q(".qm-fm-close"));
    expect(q(".qm-fm")).toBeNull();
    expect(slotShown(0)).toBe(false);
  });
});

describe("tracks while filtering", () => {
  it("keeps the header of a track with nothing that passes and leaves out its row", () => {
    const board = testBoard([{ track: "One", card: "Quay" }, { card: null }, { track: "Two", card: "Mill" }, { card: null }], {
      sceneChars: [["Ann"], null, ["Ben"], null],
    });
    act(() => t.root.render(<PlannerPage session={createMemorySession({ boards: [board] })} />));
    const row = (key: number) => q(`[data-track="${key}"] .qm-lane-row`);
    expect([row(0), row(2)].map((r) => r !== null)).toEqual([true, true]);
    act(() => pageFilters.toggle("characters", "Ann"));
    expect([row(0), row(2)].map((r) => r !== null)).toEqual([true, false]);
    expect(q(`[data-track="2"]`)).not.toBeNull();
  });
});

describe("the spotlight", () => {
  it("dims the beats outside it, hides nothing and lays out the stacks it involves", () => {
    mount();
    act(() => openFilterMatrix());
    click(option("Cara"));
    click(q(".qm-fm-close"));
    act(() => {
      provideFilterInputs({ arcItems: { sq: [{ id: "q1", cardUid: "c1", raisedAt: 1, stages: [0], stageStacks: [0] }] } });
      setSpotlight({ kind: "sq", id: "q1" });
    });
    expect([slotShown(0), slotShown(1), slotShown(2), stackedShown(0, 0)]).toEqual([true, true, true, true]);
    const dimmed = (i: number) => q(`[data-drop-slot="${i}"]`)?.classList.contains("qm-filter-dimmed");
    expect([dimmed(0), dimmed(1), dimmed(2)]).toEqual([true, false, true]);
    expect(q(`[data-slot="0"][data-stack="0"]`)?.closest(".qm-filter-dimmed")).toBeNull();
    expect(q(".qm-filter-banner")?.textContent).toContain("paused while an arc is open");

    act(() => setSpotlight(null));
    expect(qa(".qm-filter-dimmed")).toEqual([]);
    expect([slotShown(0), slotShown(2)]).toEqual([false, true]);
  });
});
