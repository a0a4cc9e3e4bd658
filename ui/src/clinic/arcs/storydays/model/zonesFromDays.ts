// One Story Timeline zone per story day, and every card with a day put in its
// day's zone: offered while the project has no zones and the days reach 2.
// The timeline's palette is handed in, so the colours stay the timeline's own.

import type { Board } from "../../../../planner/model";
import type { SequenceCard } from "./cardSequence";
import type { InferredDays } from "./inferStoryDays";

export interface DayZone {
  id: string;
  name: string;
  color: string;
  sortKey: number;
}

export interface ZonesFromDays {
  zones: DayZone[];
  slotDates: (string | null)[];
  stackDates: (string | null)[][];
}

/** True when the operation is offered: no zones yet and a day of 2 or more. */
export function canMakeZonesFromDays(zoneCount: number, maxDay: number): boolean {
  return zoneCount === 0 && maxDay >= 2;
}

const mainDay = (inferred: InferredDays, uid: string | null): number | null => {
  const info = uid === null ? undefined : inferred.get(uid);
  return info && !info.flashback && !info.flashForward ? info.day : null;
};

/** The zones and the board's new zone fields, or null when no card has a day. */
export function makeZonesFromDays(
  board: Board,
  sequence: readonly SequenceCard[],
  inferred: InferredDays,
  now: number,
  colourAt: (index: number) => string,
): ZonesFromDays | null {
  const days = [...new Set(sequence.map((c) => mainDay(inferred, c.uid)).filter((d): d is number => d !== null))].sort((a, b) => a - b);
  if (days.length === 0) return null;
  const zones = days.map((day, i) => ({ id: `zone-${now}-${day}`, name: `Day ${day}`, color: colourAt(i), sortKey: (i + 1) * 10 }));
  const zoneOf = new Map(days.map((d, i) => [d, zones[i].id]));
  const slotDates = board.slotIds.map((_, s) =>
    Array.isArray(board.slotDates) ? ((board.slotDates[s] as string | null | undefined) ?? null) : null,
  );
  const stackDates = board.slotIds.map((_, s) => {
    const own: unknown = Array.isArray(board.stackDates) ? board.stackDates[s] : undefined;
    return Array.isArray(own) ? own.map((z) => (typeof z === "string" ? z : null)) : [];
  });
  for (const card of sequence) {
    const day = mainDay(inferred, card.uid);
    if (day === null) continue;
    const zone = zoneOf.get(day) ?? null;
    if (card.stack === null) slotDates[card.slot] = zone;
    else if (day !== mainDay(inferred, card.parent)) {
      const list = stackDates[card.slot];
      while (list.length <= card.stack) list.push(null);
      list[card.stack] = zone;
    }
  }
  return { zones, slotDates, stackDates };
}
