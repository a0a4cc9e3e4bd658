// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import type { Board } from "../../model/board";
import { PlannerPage } from "../../../shell/planner/PlannerPage";
import { createMemorySession } from "../../controller/memorySession";
import { layout, testBoard, type SlotRow } from "../testBoards";
import { testRoot } from "../../../kit/testing/testRoot";

const t = testRoot();

function fire(el: Element | null, type: string) {
  if (!el) throw new Error(`nothing to fire ${type} on`);
  act(() => {
    el.dispatchEvent(new Event(type, { bubbles: true, cancelable: true }));
  });
}

/** A drag from one element to another as the engine reports it: start, enter, over, drop, end. */
function dragTo(from: Element | null, to: () => Element | null) {
  fire(from, "dragstart");
  fire(to(), "dragenter");
  fire(to(), "dragover");
  fire(to(), "drop");
  fire(from, "dragend");
}

/** The stacked titles of the board's first slot. */
const stackTitles = (b: Board) => (b.stackTitles as unknown[] | null | undefined)?.[0];

/** The laid-out stacked card at a position of the first slot's stack (its draggable frame). */
const stacked = (j: number) => t.host.querySelector(`[data-slot="0"][data-stack="${j}"] .qm-sc`);

const slot = (i: number) => t.host.querySelector(`[data-drop-slot="${i}"]`);

function mount(rows: SlotRow[]) {
  const session = createMemorySession({ boards: [testBoard(rows)] });
  const pushUndo = vi.fn();
  act(() => t.root.render(<PlannerPage session={session} pushUndo={pushUndo} />));
  return { session, pushUndo, board: () => session.getState().boards[0] };
}

describe("drag and drop on the page's board", () => {
  it.each<{ name: string; rows: SlotRow[]; from: number; to: () => Element | null; layout: string; stack?: unknown[]; undo: number }>([
    {
      name: "a card dropped on an empty slot of another track moves there, as one undo step",
      rows: [{ track: "One", card: "A" }, { card: "B" }, { card: null }, { track: "Two", card: "C" }, { card: null }],
      from: 1,
      to: () => slot(4),
      layout: "|One| A _ _ |Two| C B _",
      undo: 1,
    },
    {
      name: "a card dropped on another card joins its stack",
      rows: [{ track: "One", card: "A" }, { card: "B" }, { card: null }],
      from: 1,
      to: () => slot(0),
      layout: "|One| A _ _",
      stack: ["B"],
      undo: 1,
    },
    {
      name: "a card dropped into the gap before another card moves before it",
      rows: [{ track: "One", card: "A" }, { card: "B" }, { card: "C" }, { card: null }],
      from: 2,
      to: () => t.host.querySelector('[data-gap="1"]'),
      layout: "|One| A C B _",
      undo: 1,
    },
    {
      name: "a card dropped on itself changes nothing and takes no undo step",
      rows: [{ track: "One", card: "A" }, { card: "B" }, { card: null }],
      from: 1,
      to: () => slot(1),
      layout: "|One| A B _",
      undo: 0,
    },
  ])("$name", ({ rows, from, to, layout: want, stack, undo }) => {
    const { board, pushUndo } = mount(rows);
    dragTo(slot(from), to);
    expect(layout(board())).toBe(want);
    if (stack) expect(stackTitles(board())).toEqual(stack);
    expect(pushUndo).toHaveBeenCalledTimes(undo);
  });

  it.each([
    { answer: "Stack", layout: "|One| A _ _", stack: ["B"], undo: 1 },
    { answer: "Cancel", layout: "|One| A B _", stack: undefined, undo: 0 },
  ])("asks before stacking a card of another chapter, and $answer answers it", async ({ answer, layout: want, stack, undo }) => {
    const { board, pushUndo } = mount([{ track: "One", card: "A", chapter: "North" }, { card: "B", chapter: "South" }, { card: null }]);
    dragTo(slot(1), () => slot(0));
    expect(document.querySelector(".qm-modal-title")?.textContent).toBe("Stack onto “A”?");
    expect(layout(board())).toBe("|One| A B _");
    const button = [...document.querySelectorAll(".qm-modal button")].find((b) => b.textContent === answer) as HTMLButtonElement;
    await act(async () => button.click());
    expect(document.querySelector(".qm-modal-title")).toBeNull();
    expect(layout(board())).toBe(want);
    expect(stackTitles(board()) ?? undefined).toEqual(stack);
    expect(pushUndo).toHaveBeenCalledTimes(undo);
  });

  it.each<{ name: string; to: () => Element | null; layout: string; stack: unknown[] | undefined }>([
    {
      name: "a laid-out stacked card dropped after the next one takes its place in the stack",
      to: () => stacked(1),
      layout: "|One| A _",
      stack: ["A2", "A1"],
    },
    {
      name: "a laid-out stacked card dropped into a gap becomes a card of its own there",
      to: () => t.host.querySelector('[data-gap="1"]'),
      layout: "|One| A A1 _",
      stack: ["A2"],
    },
  ])("$name", ({ to, layout: want, stack }) => {
    const { board, pushUndo } = mount([{ track: "One", card: "A", stack: ["A1", "A2"] }, { card: null }]);
    act(() => (t.host.querySelector('[title="Lay the stack out along the track"]') as HTMLButtonElement).click());
    dragTo(stacked(0), to);
    expect(layout(board())).toBe(want);
    expect(stackTitles(board())).toEqual(stack);
    expect(pushUndo).toHaveBeenCalledTimes(1);
  });

  it("offers no gap right beside the dragged card", () => {
    mount([{ track: "One", card: "A" }, { card: "B" }, { card: "C" }, { card: null }]);
    fire(slot(1), "dragstart");
    expect([...t.host.querySelectorAll("[data-gap]")].map((g) => Number((g as HTMLElement).dataset.gap))).toEqual([0, 3, 4]);
    fire(slot(1), "dragend");
    expect(t.host.querySelectorAll("[data-gap]").length).toBe(0);
  });

  it("opens the stack viewer from the stack button and reorders the stack through the session", () => {
    const { board } = mount([{ track: "One", card: "A", stack: ["A1", "A2"] }, { card: null }]);
    act(() => (t.host.querySelector('[title="See the 3 cards in this stack"]') as HTMLButtonElement).click());
    const viewer = document.querySelector(".qm-sv");
    expect(viewer?.querySelector(".qm-sv-count")?.textContent).toBe("3 cards");
    const cols = () => [...document.querySelectorAll(".qm-sv-col")];
    fire(cols()[2], "dragstart");
    fire(cols()[1], "dragenter");
    fire(cols()[1], "dragover");
    fire(cols()[1], "drop");
    fire(cols()[2], "dragend");
    expect(stackTitles(board())).toEqual(["A2", "A1"]);
    // The reorder stayed in the viewer: the board's own drop did not run as well.
    expect(layout(board())).toBe("|One| A _");
    act(() => {
      document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" }));
    });
    expect(document.querySelector(".qm-sv")).toBeNull();
  });

  it("draws a laid-out stack with stacked cards that write their own stack fields", () => {
    const { board } = mount([{ track: "One", card: "A", stack: ["A1"] }, { card: null }]);
    act(() => (t.host.querySelector('[title="Lay the stack out along the track"]') as HTMLButtonElement).click());
    const stacked = t.host.querySelector('[data-slot="0"][data-stack="0"]');
    expect((stacked?.querySelector(".qm-sc-title") as HTMLTextAreaElement).value).toBe("A1");
    act(() => (stacked?.querySelector('[aria-label="Delete from track"]') as HTMLButtonElement).click());
    expect(board().slotStacks?.[0] ?? null).toBeNull();
  });
});
