// The Word Count's edits as the Dashboard makes them: each target or the
// deadline written into both mirrors that hold it (the state and the active
// board of the boards feed, through the planner's own field setters), and the
// message that tells the planner.

import type { DashboardMessage, DashboardState } from "../../../schedule";
import { setSlotField, setStackField, type Board } from "../../../planner/model";

/** One edit: what it does to the state, to the board, and the message that carries it. */
export interface WordCountEdit {
  state(s: DashboardState): DashboardState;
  board(b: Board): Board;
  message: DashboardMessage;
}

/** A stack's targets with `value` at `pos`, padded with null up to it, as the planner pads them. */
function paddedWith(row: readonly (number | null)[], pos: number, value: number | null): (number | null)[] {
  const out = [...row];
  while (out.length <= pos) out.push(null);
  out[pos] = value;
  return out;
}

export function slotTargetEdit(slot: number, value: number | null): WordCountEdit {
  return {
    state: (s) => ({ ...s, slotWordCounts: s.slotWordCounts.map((v, i) => (i === slot ? value : v)) }),
    board: (b) => setSlotField(b, "slotWordCounts", slot, value),
    message: { type: "wc-slot", index: slot, value },
  };
}

export function stackTargetEdit(slot: number, pos: number, value: number | null): WordCountEdit {
  return {
    state: (s) => ({ ...s, stackWordCounts: s.stackWordCounts.map((row, i) => (i === slot ? paddedWith(row, pos, value) : row)) }),
    board: (b) => setStackField(b, "stackWordCounts", slot, pos, value),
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
