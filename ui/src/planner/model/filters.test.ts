import { describe, expect, it } from "vitest";
import type { Board } from "./board";
import {
  NO_FILTERS,
  activeFilterCount,
  beatColourKey,
  beatPasses,
  clearFilters,
  filterContext,
  slotPasses,
  toggleFacet,
  toggleLocationFocus,
  type FilterInputs,
  type FilterState,
} from "./filters";
import { filterOptions } from "./filterOptions";
import { boardFilterView, isDimmed } from "./filterView";
import { CHAPTER_PALETTE } from "./chapterIndex";

// Slot 0: Ann in the Kitchen, slot act "Act II"; its stacked card: Ben in the Garden, own act "Act I", own chapter "B".
// Slot 1: Ben, research mode, in "Kitchen, Manor House", chapter "A" with its own colour.
// Slot 2: nobody, "fill:#ff0000", status "draft3+done", act "Act I"; its stacked card is "wip" with an accent colour.
// Slot 3: empty.
function fixture(): Board {
  return {
    id: "b1",
    name: "Test",
    slotIds: [-1, -1, -1, null],
    slotUids: ["u0", "u1", "u2", null],
    slotStacks: [[-1], null, [-1], null],
    stackUids: [["u0-0"], null, ["u2-0"], null],
    sceneChars: [["Ann"], ["Ben"], [], null],
    stackChars: [[["Ben"]], null, [[]], null],
    slotLocations: ["Kitchen", "Kitchen, Manor House", null, null],
    stackLocations: [["Garden"], null, [null], null],
    slotModes: [null, "research", null, null],
    statuses: [null, "wip", "draft3+done", null],
    stackStatuses: [[null], null, ["wip"], null],
    slotActTags: ["Act II", null, "Act I", null],
    stackActTags: [["Act I"], null, [null], null],
    sceneColors: [null, null, "fill:#ff0000", null],
    stackColors: [[null], null, ["accent:#00ff00"], null],
    slotChapterTags: [null, "A", null, null],
    stackChapterTags: [["B"], null, [null], null],
    chapterOrder: ["A", "B"],
    chapterColorMap: { A: "#123456" },
    actLabels: ["Act I", "Act II"],
  };
}

function filters(over: Partial<FilterState>): FilterState {
  return { ...NO_FILTERS, ...over };
}

/** The beats that pass, as "<slot>" and "<slot>.<stack>". */
function passing(board: Board, f: FilterState, inputs: FilterInputs = {}): string[] {
  const ctx = filterContext(board, f, inputs);
  const out: string[] = [];
  board.slotIds.forEach((_, s) => {
    if (beatPasses(ctx, s, -1)) out.push(String(s));
    board.slotStacks?.[s]?.forEach((_k, j) => {
      if (beatPasses(ctx, s, j)) out.push(`${s}.${j}`);
    });
  });
  return out;
}

describe("beatPasses", () => {
  it.each<[string, Partial<FilterState>, string[]]>([
    ["a stacked card is read by its own characters", { characters: ["Ben"] }, ["0.0", "1"]],
    ["characters are OR within the facet", { characters: ["Ann", "Ben"] }, ["0", "0.0", "1"]],
    ["the slot's act holds for its stacked cards too", { acts: ["Act II"] }, ["0", "0.0"]],
    ["a stacked card's own act tag is not read", { acts: ["Act I"] }, ["2", "2.0"]],
    ["the location focus matches the text before a comma", { locationFocus: "Kitchen" }, ["0", "1"]],
    ["the locations facet matches the whole location only", { locations: ["Kitchen"] }, ["0"]],
    ["research mode comes before the status", { stages: ["research"] }, ["1"]],
    ["a status finished at a stage keeps its stage", { stages: ["draft3"] }, ["2"]],
    ["no status is the stage none", { stages: ["none"] }, ["0", "0.0"]],
    ["wip finds the stacked card and not the research card", { stages: ["wip"] }, ["2.0"]],
    ["a fill colour gives its fill key", { colours: ["fill:#ff0000"] }, ["2"]],
    ["an accent colour gives a strip key", { colours: ["strip:#00ff00"] }, ["2.0"]],
    ["a chapter's own colour gives a strip key", { colours: ["strip:#123456"] }, ["1"]],
    ["AND across facets", { characters: ["Ben"], locationFocus: "Kitchen" }, ["1"]],
    ["AND across facets can leave nothing", { characters: ["Ann"], stages: ["wip"] }, []],
  ])("%s", (_name, over, expected) => {
    expect(passing(fixture(), filters(over))).toEqual(expected);
  });

  it("keeps no beat for a day without a day owner, and reads the owner's keys when there is one", () => {
    const b = fixture();
    expect(passing(b, filters({ days: ["day-1"] }))).toEqual([]);
    const dayKeyOf = (_b: Board, slot: number, stack: number | null) => (slot === 2 && stack === null ? "day-1" : "none");
    expect(passing(b, filters({ days: ["day-1"] }), { dayKeyOf })).toEqual(["2"]);
  });

  it("keeps the slots of arc items of a chosen kind, found by uid first, and leaves dropped items out", () => {
    const arcItems = {
      pp: [{ id: "p1", plantedAt: 3, cardUid: "u1", payoffAt: null }],
      sq: [{ id: "q1", raisedAt: 2, status: "dropped" }],
      kn: [{ id: "k1", raisedAt: 0, boardId: "elsewhere" }],
    };
    const b = fixture();
    expect(passing(b, filters({ arcs: ["plant"] }), { arcItems })).toEqual(["1"]);
    expect(passing(b, filters({ arcs: ["question"] }), { arcItems })).toEqual([]);
    expect(passing(b, filters({ arcs: ["knowledge"] }), { arcItems })).toEqual([]);
  });
});

describe("beatColourKey", () => {
  it.each<[string, Partial<Board>, number | null, string | null]>([
    ["its own fill colour", { sceneColors: ["fill:#abcdef"] }, null, "fill:#abcdef"],
    ["a bare colour is an accent", { sceneColors: ["#abcdef"] }, null, "strip:#abcdef"],
    [
      "a chapter without a colour takes the palette at its place",
      { slotChapterTags: ["Two"], chapterOrder: ["One", "Two"] },
      null,
      `strip:${CHAPTER_PALETTE[1]}`,
    ],
    [
      "a stacked card reads its own chapter, not the slot's",
      { slotChapterTags: ["One"], stackChapterTags: [["Two"]], chapterOrder: ["One", "Two"] },
      0,
      `strip:${CHAPTER_PALETTE[1]}`,
    ],
    ["neither colour nor chapter", {}, null, null],
  ])("%s", (_name, over, stack, key) => {
    const b: Board = { id: "b", name: "B", slotIds: [-1], slotStacks: [[-1]], ...over };
    expect(beatColourKey(b, 0, stack)).toBe(key);
  });
});

describe("the board while filtering", () => {
  it("shows a slot for its stacked card alone, with its own card hidden and its stack laid out", () => {
    const b = fixture();
    const f = filters({ characters: ["Ben"] });
    const ctx = filterContext(b, f);
    expect([0, 1, 2, 3].map((s) => slotPasses(ctx, s))).toEqual([true, true, false, false]);
    const view = boardFilterView(b, f, null);
    expect(view.mode).toBe("filter");
    expect([...view.hiddenSlots]).toEqual([2, 3]);
    expect([...view.hiddenPrimaries]).toEqual([0]);
    expect([...view.expandedSlots]).toEqual([0]);
    expect({ shown: view.shown, total: view.total }).toEqual({ shown: 2, total: 3 });
    expect([view.passes(0, null), view.passes(0, 0), view.passes(1, null), view.passes(2, 0)]).toEqual([false, true, true, false]);
  });

  it("hides nothing under a spotlight, dims what lies outside it and lays out the involved stacks", () => {
    const inputs = { arcItems: { sq: [{ id: "q1", raisedAt: 1, stages: [2], stageStacks: [0] }] } };
    const view = boardFilterView(fixture(), filters({ characters: ["Ann"] }), { kind: "sq", id: "q1" }, inputs);
    expect(view.mode).toBe("spotlight");
    expect(view.hiddenSlots.size).toBe(0);
    expect([...view.expandedSlots]).toEqual([2]);
    expect([isDimmed(view, 1, null), isDimmed(view, 2, 0), isDimmed(view, 2, null), isDimmed(view, 0, null)]).toEqual([
      false,
      false,
      true,
      true,
    ]);
  });

  it("finds a story object's cards by uid, and an item no owner supplies lights nothing", () => {
    const b = fixture();
    const view = boardFilterView(b, NO_FILTERS, { kind: "ob", id: "o" }, { storyObjects: [{ id: "o", cardUids: ["u0-0"] }] });
    expect([...(view.lit ?? [])]).toEqual(["0.0"]);
    expect([...view.expandedSlots]).toEqual([0]);
    expect(boardFilterView(b, NO_FILTERS, { kind: "pp", id: "gone" }).lit?.size).toBe(0);
  });
});

describe("filter state", () => {
  it("counts each character, the location focus and every chosen value; clearing empties all", () => {
    let f = toggleFacet(NO_FILTERS, "characters", "Ann");
    f = toggleFacet(f, "characters", "Ben");
    f = toggleFacet(f, "stages", "wip");
    f = toggleLocationFocus(f, "Kitchen");
    expect(activeFilterCount(f)).toBe(4);
    expect(activeFilterCount(toggleFacet(f, "characters", "Ann"))).toBe(3);
    expect(toggleLocationFocus(f, "Kitchen").locationFocus).toBeNull();
    expect(activeFilterCount(clearFilters())).toBe(0);
  });
});

describe("filterOptions", () => {
  it("offers each value once in board order, the board's act labels before the tags used, and nothing for absent owners", () => {
    const o = filterOptions(fixture(), { characters: ["Cara", "Ann"], locations: ["Attic"] });
    expect(o.characters.map((c) => c.value)).toEqual(["Cara", "Ann", "Ben"]);
    expect(o.locations.map((c) => c.value)).toEqual(["Attic", "Kitchen", "Garden", "Kitchen, Manor House"]);
    expect(o.acts.map((a) => a.value)).toEqual(["Act I", "Act II"]);
    expect(o.colours.map((c) => c.value)).toEqual([`strip:${CHAPTER_PALETTE[1]}`, "strip:#123456", "fill:#ff0000", "strip:#00ff00"]);
    expect(o.days).toEqual([]);
    expect(o.arcs).toEqual([]);
  });

  it("orders days before, by number, then flashbacks, flash forwards and none; research hides in the Chapters view", () => {
    const keys = ["none", "day-10", "flashforward", "day-2", "before", "flashback"];
    // Six keys over five beats and one more slot card.
    let i = 0;
    const six = { ...fixture(), slotIds: [-1, -1, -1, -1] };
    const o = filterOptions(six, { dayKeyOf: () => keys[i++ % keys.length], chaptersView: true });
    expect(o.days.map((d) => d.label)).toEqual(["Before Day 1", "Day 2", "Day 10", "Flashbacks", "Flash forwards", "No day yet"]);
    expect(o.stages.some((s) => s.value === "research")).toBe(false);
    expect(filterOptions(fixture(), { chaptersView: true, manuscript: true }).stages.some((s) => s.value === "research")).toBe(true);
  });
});
