// Word totals of a board and its day-by-day history.

import { FIELD_BY_NAME } from "./perSlotFields";
import type { Board } from "./board";
import { isNonStoryCard } from "./cardKinds";
import { noteWordCount } from "../../writer/model";

/** The board's words: every primary and stacked card in writing mode that is not a non-story card. */
export function boardWordTotal(board: Board, count: (note: string | null | undefined) => number = noteWordCount): number {
  const ids = board.slotIds ?? [];
  const notes = board.notes ?? [];
  const modes = board.slotModes ?? [];
  const stacks = board.slotStacks ?? [];
  const stackNotes = (board.stackNotes ?? []) as unknown[];
  const stackModes = board.stackModes ?? [];
  const n = Math.max(ids.length, notes.length);
  let total = 0;
  for (let i = 0; i < n; i++) {
    if ((modes[i] ?? FIELD_BY_NAME.slotModes.empty) === "research") continue;
    if (!isNonStoryCard(ids[i])) total += count(notes[i]);
    const kinds = stacks[i];
    const sn = stackNotes[i];
    if (!Array.isArray(sn)) continue;
    const sm = stackModes[i];
    for (let j = 0; j < sn.length; j++) {
      if (Array.isArray(sm) && sm[j] === "research") continue;
      if (Array.isArray(kinds) && isNonStoryCard(kinds[j])) continue;
      total += count(sn[j] as string | null);
    }
  }
  return total;
}

/** The day before a "YYYY-MM-DD" date. */
export function dayBefore(day: string): string {
  const [y, m, d] = day.split("-").map(Number);
  const t = new Date(Date.UTC(y, m - 1, d) - 86400000);
  return t.toISOString().slice(0, 10);
}

/**
 * The history with today's total set; a history that has nothing for today or
 * before gets yesterday at the same total, so the first day starts from zero growth.
 */
export function updateWordHistory(history: Readonly<Record<string, number>>, total: number, today: string): Record<string, number> {
  const out = { ...history };
  const hasEarlier = Object.keys(history).some((d) => d <= today);
  out[today] = total;
  if (!hasEarlier) out[dayBefore(today)] = total;
  return out;
}

/** The latest day whose total differs from the day recorded before it, or null. */
export function lastChangeDate(history: Readonly<Record<string, number>>): string | null {
  const days = Object.keys(history).sort();
  for (let i = days.length - 1; i > 0; i--) if (history[days[i]] !== history[days[i - 1]]) return days[i];
  return null;
}
