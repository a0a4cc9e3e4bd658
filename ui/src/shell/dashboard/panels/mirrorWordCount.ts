// The Word Count's edits as the Dashboard makes them: each target or the
// deadline written into both mirrors that hold it (the state and the active
// board of the boards feed), and the message that tells the planner.

import type { DashboardMessage, DashboardState } from "../../../schedule";
import type { Board } from "../../../planner/model";

/** One edit: what it does to the state, to the board, and the message that carries it. */
export interface WordCountEdit {
  state(s: DashboardState): DashboardState;
  board(b: Board): Board;
  message: DashboardMessage;
}

/** `list` with `value` at `i`, padded with null up to it. */
function setAt<T>(list: unknown, i: number, value: T | null): (T | null)[] {
  const out = Array.isArray(list) ? ([...list] as (T | null)[]) : [];
  while (out.length <= i) out.push(null);
  out[i] = value;
  return out;
}

/** A stack card's entry of a per-stack list of lists. */
function setInStack<T>(lists: unknown, slot: number, pos: number, value: T | null): (T | null)[][] {
  const outer = setAt<(T | null)[]>(lists, slot, null).map((l) => l ?? []);
  outer[slot] = setAt<T>(outer[slot], pos, value);
  return outer;
}

export function slotTargetEdit(slot: number, value: number | null): WordCountEdit {
  return {
    state: (s) => ({ ...s, slotWordCounts: s.slotWordCounts.map((v, i) => (i === slot ? value : v)) }),
    board: (b) => ({ ...b, slotWordCounts: setAt(b.slotWordCounts, slot, value) }),
    message: { type: "wc-slot", index: slot, value },
  };
}

export function stackTargetEdit(slot: number, pos: number, value: number | null): WordCountEdit {
  return {
    state: (s) => ({ ...s, stackWordCounts: s.stackWordCounts.map((row, i) => (i === slot ? setAt(row, pos, value) : row)) }),
    board: (b) => ({ ...b, stackWordCounts: setInStack(b.stackWordCounts, slot, pos, value) }),
    message: { type: "wc-stack", slotIndex: slot, stackIndex: pos, value },
  };
}

export function boardTargetEdit(value: number | null): WordCountEdit {
  return {
    state: (s) => ({ ...s, targetWordCount: value }),
    board: (b) => ({ ...b, targetWordCount: value }),
    message: { type: "wc-target", value },
  };
}

export function deadlineEdit(iso: string | null): WordCountEdit {
  return {
    state: (s) => ({ ...s, targetDeadline: iso }),
    board: (b) => ({ ...b, targetDeadline: iso }),
    message: { type: "sched-deadline", iso },
  };
}
