import { describe, expect, it, vi } from "vitest";
import type { Board } from "../model/board";
import type { TitleCommand } from "../chapters";
import { PlannerController, type PlannerSession } from "./PlannerController";
import { createMemorySession } from "./memorySession";
import { idMaker, testBoard, type SlotRow } from "../view/testBoards";

const ROWS: SlotRow[] = [
  { track: "Part One", card: "chapter 1: anna's 'arrival'", chapter: "the pass" },
  { card: "3. THE STORM", chapter: "THE PASS", stack: ['"hail" falls'] },
  { card: "" },
  { card: null },
];

const EXTRA: Partial<Board> = {
  slotSynopses: ['anna grey meets "the" fox', null, "", null],
  stackChapterTags: [null, ["the pass"], null, null],
  chapterOrder: ["the pass", "THE PASS"],
  chapterColorMap: { "the pass": "#111111", "THE PASS": "#222222" },
  chapterSlotOrder: { "the pass": [0], "THE PASS": [1] },
  chapterBeatOrder: { "the pass": [{ slotIdx: 1, stackIdx: 0 }] },
};

function setup() {
  const base = createMemorySession({ boards: [testBoard(ROWS, EXTRA)] });
  let map: Record<string, string> = { "the pass": "Act 2" };
  const session: PlannerSession = Object.assign(base, {
    getChapterActMap: () => map,
    setChapterActMap: (m: Record<string, string>) => (map = { ...m }),
  });
  const pushUndo = vi.fn();
  const c = new PlannerController({ session, pushUndo, newId: idMaker("n") });
  const texts = () => {
    const b = c.board()!;
    return {
      titles: b.titles?.slice(0, 2),
      stacked: (b.stackTitles as (string | null)[][])[1][0],
      synopsis: (b.slotSynopses as (string | null)[])[0],
      chapters: b.chapterOrder,
    };
  };
  return { c, pushUndo, texts, map: () => map };
}

const NAMES = ["Anna Grey", "Anna"];

describe("title clean-up and smart quotes from the menu", () => {
  // Each row: the command, then the two scene titles, the stacked title, the first synopsis and the chapter order after it.
  it.each<[TitleCommand, string[], string, string, string[]]>([
    ["titles-strip", ["anna's 'arrival'", "THE STORM"], '"hail" falls', 'anna grey meets "the" fox', ["the pass", "THE PASS"]],
    ["titles-sentence", ["Chapter 1: anna's 'arrival'", "3. The storm"], '"hail" falls', 'anna grey meets "the" fox', ["The pass"]],
    ["titles-title", ["Chapter 1: Anna's 'arrival'", "3. the Storm"], '"hail" Falls', 'anna grey meets "the" fox', ["The Pass"]],
    ["titles-upper", ["CHAPTER 1: ANNA'S 'ARRIVAL'", "3. THE STORM"], '"HAIL" FALLS', 'anna grey meets "the" fox', ["THE PASS"]],
    [
      "titles-sentence-names",
      ["Chapter 1: ANNA's 'arrival'", "3. The storm"],
      '"hail" falls',
      'ANNA GREY meets "the" fox',
      ["the pass", "THE PASS"],
    ],
    [
      "convert-smart-quotes",
      ["chapter 1: anna’s ‘arrival’", "3. THE STORM"],
      "“hail” falls",
      "anna grey meets “the” fox",
      ["the pass", "THE PASS"],
    ],
  ])("%s changes its texts in one undo step", (command, titles, stacked, synopsis, chapters) => {
    const { c, pushUndo, texts } = setup();
    c.cleanUpTitles(command, NAMES);
    expect(texts()).toEqual({ titles, stacked, synopsis, chapters });
    expect(pushUndo).toHaveBeenCalledTimes(1);
  });

  it("chapters that become one keep both orders, the act of the first and the fanned record", () => {
    const { c, map } = setup();
    c.toggleChapterFanned("THE PASS");
    c.cleanUpTitles("titles-title");
    const b = c.board()!;
    expect(b.slotChapterTags?.slice(0, 2)).toEqual(["The Pass", "The Pass"]);
    expect(b.stackChapterTags?.[1]).toEqual(["The Pass"]);
    expect(b.chapterColorMap).toEqual({ "The Pass": "#111111" });
    expect(b.chapterSlotOrder).toEqual({ "The Pass": [0, 1] });
    expect(b.chapterBeatOrder).toEqual({ "The Pass": [{ slotIdx: 1, stackIdx: 0 }] });
    expect(map()).toEqual({ "the pass": "Act 2", "The Pass": "Act 2" });
    expect(c.getUi().expandedChapters).toEqual(["The Pass"]);
  });

  it("does nothing without a project on the page", () => {
    const session = createMemorySession();
    session.getState().ready = false;
    const pushUndo = vi.fn();
    new PlannerController({ session, pushUndo }).cleanUpTitles("titles-upper");
    expect(pushUndo).not.toHaveBeenCalled();
  });
});
