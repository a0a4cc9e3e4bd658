// How fast scenes move up a stage, from the project's activity: the moves of
// the last four weeks a week, the usual days between a card's moves, and how
// long the scenes waiting for their next draft take to move on at that rate.

import { addDays, daysBetween, statusRank, type ActivityDay } from "../../model";

export interface StageSpeed {
  /** Every move to a higher stage in the record. */
  moves: number;
  perWeek: number;
  /** The median days between successive moves of one card, from 3 gaps or more; else null. */
  medianGapDays: number | null;
  /** Weeks until the waiting drafts have moved on; null when nothing moves or nothing waits. */
  weeksToClear: number | null;
}

/** The stage speed of a project's activity days on `today`; `waiting` counts the drafts marked done awaiting their next. */
export function stageSpeed(days: Readonly<Record<string, ActivityDay>>, today: string, waiting: number): StageSpeed | null {
  const dayList = Object.keys(days).sort();
  if (dayList.length === 0) return null;
  const movesOf = new Map<string, string[]>();
  let moves = 0;
  let recent = 0;
  const from = addDays(today, -27);
  for (const day of dayList) {
    for (const c of days[day].changes ?? []) {
      if (c.from === undefined && c.to === undefined) continue;
      if (statusRank(c.to) <= statusRank(c.from)) continue;
      moves++;
      if (day >= from && day <= today) recent++;
      const list = movesOf.get(c.uid) ?? [];
      list.push(day);
      movesOf.set(c.uid, list);
    }
  }
  const weeks = Math.min(4, Math.max(1, Math.ceil(daysBetween(dayList[0], today) / 7)));
  const perWeek = recent / weeks;
  const gaps: number[] = [];
  for (const list of movesOf.values()) for (let i = 1; i < list.length; i++) gaps.push(daysBetween(list[i - 1], list[i]));
  gaps.sort((a, b) => a - b);
  const mid = Math.floor(gaps.length / 2);
  const medianGapDays = gaps.length >= 3 ? (gaps.length % 2 ? gaps[mid] : (gaps[mid - 1] + gaps[mid]) / 2) : null;
  const weeksToClear = perWeek > 0 && waiting > 0 ? Math.ceil(waiting / perWeek) : null;
  return { moves, perWeek, medianGapDays, weeksToClear };
}
