import { describe, expect, it, vi } from "vitest";
import type { CardHeight } from "../model/cardData";
import {
  BOARD_COMMANDS,
  boardCommandActions,
  nextHeight,
  runBoardCommand,
  shorterHeight,
  tallerHeight,
  type BoardCommandTarget,
} from "./boardCommands";
import { PlannerController } from "./PlannerController";
import { createMemorySession } from "./memorySession";
import { idMaker, layout, testBoard, type SlotRow } from "../view/testBoards";

const ROWS: SlotRow[] = [{ track: "Track 1", card: "A", stack: ["a1"] }, { card: "B" }, { card: null }];

function setup(height: CardHeight = "full") {
  const session = createMemorySession({ boards: [testBoard(ROWS, { trackHeights: { "0": "mini" } })], path: null });
  const pushUndo = vi.fn();
  const controller = new PlannerController({ session, pushUndo, newId: idMaker("n") });
  const view = { height, glance: true };
  const target: BoardCommandTarget = {
    controller,
    setHeight: (next) => (view.height = next(view.height)),
    setGlance: (on) => (view.glance = on),
  };
  return { controller, target, view, pushUndo };
}

describe("the card height steps", () => {
  it.each<[CardHeight, CardHeight, CardHeight, CardHeight]>([
    // height, next in the cycle, taller, shorter
    ["full", "mini", "full", "mini"],
    ["mini", "compact", "full", "compact"],
    ["compact", "full", "mini", "compact"],
  ])("from %s", (height, next, taller, shorter) => {
    expect([nextHeight(height), tallerHeight(height), shorterHeight(height)]).toEqual([next, taller, shorter]);
  });

  it.each([
    ["cycleHeight", "mini"],
    ["heightUp", "full"],
    ["heightDown", "mini"],
  ] as const)("%s moves the page's height and leaves the board alone", (id, after) => {
    const { target, view, pushUndo } = setup("full");
    expect(runBoardCommand(target, id, undefined)).toBe(true);
    expect(view.height).toBe(after);
    expect(view.glance).toBe(true);
    expect(pushUndo).not.toHaveBeenCalled();
  });
});

describe("the board commands", () => {
  it("adding a track and beats edits the board after an undo snapshot", () => {
    const { controller, target, pushUndo } = setup();
    runBoardCommand(target, "addTrack", undefined);
    expect(layout(controller.board()!)).toBe("|Track 1| A B _ |Track 2| _ _ _");
    controller.select(1);
    runBoardCommand(target, "addBeatBefore", undefined);
    runBoardCommand(target, "addBeatAfter", undefined);
    expect(layout(controller.board()!)).toBe("|Track 1| A · · B _ |Track 2| _ _ _");
    expect(pushUndo).toHaveBeenCalledTimes(3);
  });

  it("a beat goes into a stack only with a current slot", () => {
    const { controller, target, pushUndo } = setup();
    expect(runBoardCommand(target, "addBeatToStack", undefined)).toBe(false);
    expect(pushUndo).not.toHaveBeenCalled();
    controller.select(0);
    expect(runBoardCommand(target, "addBeatToStack", undefined)).toBe(true);
    expect(controller.board()!.slotStacks?.[0]).toHaveLength(2);
  });

  it.each([
    ["clearTrack", "clear-track-select"],
    ["clearAll", "start-fresh"],
  ] as const)("%s asks first", (id, kind) => {
    const { controller, target, pushUndo } = setup();
    runBoardCommand(target, id, undefined);
    expect(controller.getUi().question?.kind).toBe(kind);
    expect(pushUndo).not.toHaveBeenCalled();
  });

  it.each([
    ["fanned", [0]],
    ["stacked", []],
  ] as const)("fanning %s lays stacks out and leaves Glance", (spread, expanded) => {
    const { controller, target, view } = setup();
    controller.toggleExpand(1);
    runBoardCommand(target, "setFan", spread);
    expect(controller.getUi().expandedSlots).toEqual(expanded);
    expect(view.glance).toBe(false);
  });

  it.each([
    ["fanned", ["Dawn", "Dusk"]],
    ["stacked", []],
  ] as const)("in the Chapters view, %s lays out every chapter or none and leaves the stacks", (spread, chapters) => {
    const session = createMemorySession({
      boards: [
        testBoard(
          [
            { card: "A", chapter: "Dawn", stack: ["a1"] },
            { card: "B", chapter: "Dusk" },
          ],
          { chapterOrder: ["Dawn", "Dusk"] },
        ),
      ],
      path: null,
    });
    const controller = new PlannerController({ session });
    controller.toggleChapterFanned("Dusk");
    const target: BoardCommandTarget = { controller, setHeight: () => {}, setGlance: () => {}, chaptersView: () => true };
    runBoardCommand(target, "setFan", spread);
    expect(controller.getUi()).toMatchObject({ expandedChapters: chapters, expandedSlots: [] });
  });

  it("a card view chosen sets the height and the spread for the whole board and leaves Glance", () => {
    const { controller, target, view } = setup("full");
    runBoardCommand(target, "setCardView", { height: "compact", spread: "fanned" });
    expect(view).toEqual({ height: "compact", glance: false });
    expect(controller.board()!.trackHeights).toEqual({});
    expect(controller.getUi().expandedSlots).toEqual([0]);
  });

  it("the menu's answers cover every command and run it", () => {
    const { target, view } = setup("full");
    const actions = boardCommandActions(target);
    expect(Object.keys(actions).sort()).toEqual(Object.keys(BOARD_COMMANDS).sort());
    actions.cycleHeight(undefined);
    expect(view.height).toBe("mini");
  });
});
