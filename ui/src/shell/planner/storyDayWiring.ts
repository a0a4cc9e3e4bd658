// The story-time part of the Beat Writer's request: the card's story day
// from the page's story-days store, and whether the board dates its cards by
// story day, so the date chooser opens on days.

import { storyDaysOf, type StoryDaysSession } from "../../clinic/arcs/storydays";
import { isStoryDayValue } from "../../clinic/arcs/storydays/model";
import type { Board } from "../../planner/model";
import type { BeatWriterRequest } from "../../writer/model";

const dated = (v: unknown): v is string => typeof v === "string" && v.trim() !== "";

/** True when the board has dated cards and every one is a story-day value. */
export function datedByStoryDay(board: Board): boolean {
  const dates: string[] = [];
  for (const v of (board.slotDateValues as unknown[] | undefined) ?? []) if (dated(v)) dates.push(v.trim());
  for (const inner of (board.stackDateValues as unknown[] | undefined) ?? [])
    if (Array.isArray(inner)) for (const v of inner) if (dated(v)) dates.push(v.trim());
  return dates.length > 0 && dates.every((d) => isStoryDayValue(d));
}

/** The card's uid at (slot, stack) of the board; stack -1 for the slot's own card. */
function uidAt(board: Board, slot: number, stack: number): string | null {
  const inner = board.stackUids?.[slot];
  const uid = stack < 0 ? board.slotUids?.[slot] : Array.isArray(inner) ? inner[stack] : null;
  return typeof uid === "string" && uid !== "" ? uid : null;
}

/** The story-day fields of the request for the card at (slot, stack); a card without a uid has no entry to keep. */
export function storyDayRequestFields(session: StoryDaysSession, board: Board, slot: number, stack: number): Partial<BeatWriterRequest> {
  const fields: Partial<BeatWriterRequest> = { storyDatesAreDays: datedByStoryDay(board) };
  const uid = uidAt(board, slot, stack);
  if (!uid) return fields;
  const days = storyDaysOf(session);
  fields.storyDay = {
    entry: () => days.entries()[uid] ?? null,
    resolved: () => days.dayOf(uid),
    previousDay: () => days.storyDayPrev(uid),
    highestDay: () => days.storyDayMax(),
    set: (entry) => void days.setStoryDay(uid, entry ?? {}),
    subscribe: (listener) => days.subscribe(listener),
  };
  return fields;
}
