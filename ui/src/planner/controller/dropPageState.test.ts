import { describe, expect, it } from "vitest";
import { exchangeSlots, moveSlot, stackSlotOnto } from "../dnd";
import { scopeOf, type PageScope } from "../model/editing/pageScope";
import { testBoard, type SlotRow } from "../view/testBoards";
import { pageStateAfterDrop } from "./dropPageState";

const rows: SlotRow[] = [
  { track: "One", card: "A", stack: ["A1"] },
  { card: "B" },
  { card: null },
  { track: "Two", card: "C", stack: ["C1"] },
  { card: null },
];

function page(extra: Partial<PageScope>): PageScope {
  return scopeOf(testBoard(rows), { expandedSlots: [], currentSlot: null, activeTrack: null, ...extra });
}

describe("the page state after a drop", () => {
  it.each<{
    name: string;
    before: Partial<PageScope>;
    drop: (s: PageScope) => {
      next: ReturnType<typeof exchangeSlots>;
      select: { slot: number; stack: number | null; uid: string | null } | null;
    };
    expanded: number[];
    current: number | null;
    track: number | null;
  }>([
    {
      name: "a laid-out stack follows its card to the empty slot it was dropped on",
      before: { expandedSlots: [0, 3] },
      drop: (s) => ({ next: moveSlot(s, 0, 2), select: { slot: 2, stack: null, uid: "c0" } }),
      expanded: [2, 3],
      current: 2,
      track: 0,
    },
    {
      name: "a card moved to another track makes that track active",
      before: { expandedSlots: [3], activeTrack: 0, currentSlot: 1 },
      drop: (s) => ({ next: exchangeSlots(s, 1, 4), select: { slot: 4, stack: null, uid: "c1" } }),
      expanded: [3],
      current: 4,
      track: 3,
    },
    {
      name: "a stacked slot leaves the laid-out list, the receiving stack stays laid out",
      before: { expandedSlots: [0, 3] },
      drop: (s) => {
        const out = stackSlotOnto(s, 3, 0);
        return { next: out.scope, select: out.select };
      },
      expanded: [0],
      current: 0,
      track: 0,
    },
    {
      name: "without a selection the current slot follows its card",
      before: { currentSlot: 1, activeTrack: 0 },
      drop: (s) => ({ next: moveSlot(s, 1, 0), select: null }),
      expanded: [],
      current: 0,
      track: 0,
    },
  ])("$name", ({ before, drop, expanded, current, track }) => {
    const scope = page(before);
    const { next, select } = drop(scope);
    const out = pageStateAfterDrop(scope, next, select);
    expect(out.board).toBe(next.board);
    expect(out.expandedSlots).toEqual(expanded);
    expect(out.currentSlot).toBe(current);
    expect(out.activeTrack).toBe(track);
  });
});
