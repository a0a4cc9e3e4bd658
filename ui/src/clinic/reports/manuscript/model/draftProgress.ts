// Draft Progress: the word history as a burn-up against the target, the
// seven-day pace, the pace the deadline needs and the projected finish.

import { dayNumber } from "../../../arcs/storydays/model";
import type { Board } from "../../../../planner/model";

export interface ProgressPoint {
  day: string;
  n: number;
  words: number;
}

export interface DraftProgress {
  points: ProgressPoint[];
  current: number;
  target: number;
  pace: number;
  remaining: number;
  daysLeft: number | null;
  paceFloor: number | null;
  daysNeeded: number | null;
  projected: number | null;
  margin: number | null;
  deadline: number | null;
  axisDays: number;
}

export const NO_TARGET = "Set a target word count and deadline (in the writing goals) to track burn-up here. ";
export const TOO_LITTLE_HISTORY = "Draft progress builds up once there are at least two days of writing history.";

/** The message shown instead of the chart, or null when the chart can be drawn. */
export function progressMessage(board: Board): string | null {
  const days = Object.keys(board.wordHistory ?? {}).filter((d) => dayNumber(d) !== null).length;
  const target = typeof board.targetWordCount === "number" && board.targetWordCount > 0;
  if (target && days >= 2) return null;
  return `${target ? "" : NO_TARGET}${days < 2 ? TOO_LITTLE_HISTORY : ""}`;
}

/** Draft Progress, or null when there is no target or fewer than two days of history. */
export function draftProgress(board: Board): DraftProgress | null {
  if (progressMessage(board) !== null) return null;
  const target = board.targetWordCount as number;
  const points = Object.entries(board.wordHistory ?? {})
    .map(([day, words]) => ({ day, n: dayNumber(day), words: typeof words === "number" ? words : 0 }))
    .filter((p): p is ProgressPoint => p.n !== null)
    .sort((a, b) => a.n - b.n);
  const last = points[points.length - 1];
  const week = points.slice(-7);
  const pace = Math.round((week[week.length - 1].words - week[0].words) / Math.max(1, week[week.length - 1].n - week[0].n));
  const remaining = Math.max(0, target - last.words);
  const deadline = dayNumber(board.targetDeadline ?? null);
  const daysLeft = deadline === null ? null : Math.max(1, deadline - last.n);
  const paceFloor = daysLeft === null ? null : Math.ceil(remaining / daysLeft);
  const daysNeeded = pace > 0 ? Math.ceil(remaining / pace) : null;
  const projected = daysNeeded === null ? null : last.n + daysNeeded;
  const margin = daysLeft !== null && daysNeeded !== null ? daysLeft - daysNeeded : null;
  const sofar = last.n - points[0].n;
  return {
    points,
    current: last.words,
    target,
    pace,
    remaining,
    daysLeft,
    paceFloor,
    daysNeeded,
    projected,
    margin,
    deadline,
    axisDays: daysLeft !== null ? Math.max(sofar + daysLeft + 2, 10) : sofar + 2,
  };
}
