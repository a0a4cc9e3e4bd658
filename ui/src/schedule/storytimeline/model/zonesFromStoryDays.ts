// One zone per story day, in the timeline's own colours.

import {
  canMakeZonesFromDays,
  dayOfPlace,
  makeZonesFromDays,
  offeredDays,
  storyDayMax,
  type InferredDays,
  type SequenceCard,
} from "../../../clinic/arcs/storydays/model";
import type { Board } from "../../../planner/model";
import type { ZoneFields } from "./assignZones";
import type { StoryZone } from "./storyZones";
import type { DayOf } from "./timelineRows";
import { zoneColourAt } from "./zonePalette";

/** The story days of the active board as the timeline reads them. */
export interface TimelineDays {
  sequence: readonly SequenceCard[];
  inferred: InferredDays;
}

/** True when "Make a zone for each story day" is offered: no zones yet and the days reach Day 2. */
export function canMakeDayZones(zones: readonly StoryZone[], days: TimelineDays | null): boolean {
  return days !== null && canMakeZonesFromDays(zones.length, storyDayMax(days.inferred));
}

/** The day zones and the board's zone fields, or null when no card has a day. */
export function dayZones(board: Board, days: TimelineDays, now: number): { zones: StoryZone[]; fields: ZoneFields } | null {
  const made = makeZonesFromDays(board, days.sequence, days.inferred, now, zoneColourAt);
  if (!made) return null;
  return { zones: made.zones, fields: { slotDates: made.slotDates, stackDates: made.stackDates } };
}

/** Each card's story day and its text, by place. */
export function offeredDayOf(days: TimelineDays): DayOf {
  return dayOfPlace(offeredDays(days.sequence, days.inferred));
}
