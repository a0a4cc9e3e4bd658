// The planner's state as the Dashboard mirrors it: the active board's slots,
// their word targets and written words, and the board's target and deadline.

import type { Board } from "../../../planner/model";
import { noteWordCount } from "../../../writer/model";
import type { BoardLimits, DashboardState } from "./channelMessages";

function texts(list: unknown, n: number): string[] {
  return Array.from({ length: n }, (_, i) => {
    const v = Array.isArray(list) ? list[i] : null;
    return typeof v === "string" ? v : "";
  });
}

function target(v: unknown): number | null {
  return typeof v === "number" && Number.isFinite(v) && v > 0 ? Math.floor(v) : null;
}

function stackOf(board: Board, slot: number): number {
  const s = board.slotStacks?.[slot];
  return Array.isArray(s) ? s.length : 0;
}

/** The mirrored state of `board` in the project of namespace `ns`. */
export function dashboardState(
  board: Board,
  ns: string,
  count: (note: string | null | undefined) => number = noteWordCount,
): DashboardState {
  const n = board.slotIds.length;
  const slots = Array.from({ length: n }, (_, i) => i);
  const stackList = (field: unknown, slot: number) => (Array.isArray(field) ? (field as unknown[])[slot] : null);
  return {
    ns,
    nonNullMask: board.slotIds.map((k) => k !== null && k !== undefined),
    slotTitles: texts(board.titles, n),
    stackTitles: slots.map((i) => texts(stackList(board.stackTitles, i), stackOf(board, i))),
    slotWordCounts: slots.map((i) => target((board.slotWordCounts as unknown[] | undefined)?.[i])),
    stackWordCounts: slots.map((i) => {
      const list = stackList(board.stackWordCounts, i);
      return Array.from({ length: stackOf(board, i) }, (_, j) => target(Array.isArray(list) ? list[j] : null));
    }),
    slotActualWordCounts: slots.map((i) => count(board.notes?.[i] ?? null)),
    stackActualWordCounts: slots.map((i) => {
      const list = stackList(board.stackNotes, i);
      return Array.from({ length: stackOf(board, i) }, (_, j) => count(Array.isArray(list) ? (list[j] as string | null) : null));
    }),
    targetWordCount: target(board.targetWordCount),
    targetDeadline: typeof board.targetDeadline === "string" ? board.targetDeadline : null,
  };
}

/** The indices and uids a message from the Dashboard may name: the active board's slots, every board's cards. */
export function boardLimits(active: Board | null, boards: readonly Board[]): BoardLimits {
  return {
    slots: active ? active.slotIds.length : 0,
    stackLength: (slot) => (active ? stackOf(active, slot) : 0),
    hasUid: (uid) =>
      uid !== "" &&
      boards.some((b) => (b.slotUids ?? []).includes(uid) || (b.stackUids ?? []).some((s) => Array.isArray(s) && s.includes(uid))),
  };
}
