// Dates and days in reading order, each track on its own: flashbacks dated
// after the story around them, flash forwards dated before it, scenes that go
// back in time, days that run backwards and days that disagree with dates.
// Going back is measured on calendar dates; a story-day value is compared only
// with another one, as the days they stand for.

import { dayNumber, isStoryDayValue, type InferredDays } from "../../storydays/model";
import type { CheckedCard } from "./checkedCards";
import { dayCount, type ContinuityWarning } from "./warnings";

interface Previous {
  card: CheckedCard;
  day: number | null;
  /** Its date, or the one carried from the cards before it. */
  date: number | null;
  relative: boolean;
}

function checkTrack(cards: readonly CheckedCard[], inferred: InferredDays, out: ContinuityWarning[]): void {
  let latest = null as { card: CheckedCard; date: number } | null;
  let prev = null as Previous | null;
  const flashFlagged = new Set<string>();
  const backFlagged = new Set<string>();
  for (const card of cards) {
    const info = inferred.get(card.uid);
    if (!info) continue;
    const date = dayNumber(card.date);
    const relative = isStoryDayValue(card.date);
    const real = relative ? null : date;
    const parent = card.stack === null ? null : card.parent;
    if (info.flashback || info.flashForward) {
      if (real === null || latest === null || (parent !== null && flashFlagged.has(parent))) continue;
      if (info.flashback && real >= latest.date) {
        flashFlagged.add(card.uid);
        out.push({
          id: `fbd:${card.uid}`,
          kind: "flashback-date",
          uids: [card.uid, latest.card.uid],
          message: `${card.label} is a flashback, but its date is not earlier than ${latest.card.label}. Correct the date, or untick Flashback.`,
        });
      } else if (info.flashForward && real <= latest.date) {
        flashFlagged.add(card.uid);
        out.push({
          id: `ffd:${card.uid}`,
          kind: "flashforward-date",
          uids: [card.uid, latest.card.uid],
          message: `${card.label} is a flash forward, but its date is not later than ${latest.card.label}. Correct the date, or untick Flash forward.`,
        });
      }
      continue;
    }
    // Days from the scene before, when both dates are of one kind.
    const apart = date !== null && prev !== null && prev.date !== null && prev.relative === relative ? date - prev.date : null;
    if (real !== null && latest !== null && real < latest.date) {
      if (parent === null || !backFlagged.has(parent)) {
        backFlagged.add(card.uid);
        out.push({
          id: `gb:${card.uid}`,
          kind: "goes-back",
          uids: [card.uid, latest.card.uid],
          message: `${card.label} goes back ${dayCount(latest.date - real)} from ${latest.card.label}. Is it a flashback?`,
          offer: "flashback",
        });
      }
    } else if (prev !== null && info.day !== null && prev.day !== null) {
      const other = prev.card;
      if (info.day < prev.day) {
        out.push({
          id: `db:${card.uid}`,
          kind: "day-back",
          uids: [card.uid, other.uid],
          message: `${card.label} is Day ${info.day}, but the scene before it, ${other.label}, is Day ${prev.day}.`,
        });
      } else if (apart !== null && apart !== 0 && info.day === prev.day) {
        out.push({
          id: `dd:${card.uid}`,
          kind: "day-date",
          uids: [card.uid, other.uid],
          message: `${card.label} and ${other.label} are both Day ${info.day}, but their dates are ${dayCount(Math.abs(apart))} apart.`,
        });
      } else if (apart !== null && apart < 0 && info.day > prev.day) {
        out.push({
          id: `dd:${card.uid}`,
          kind: "day-date",
          uids: [card.uid, other.uid],
          message: `${card.label} is a later day than ${other.label}, but its date is earlier.`,
        });
      }
    }
    prev =
      date !== null
        ? { card, day: info.day, date, relative }
        : { card, day: info.day, date: prev?.date ?? null, relative: prev?.relative ?? false };
    if (real !== null && (latest === null || real >= latest.date)) latest = { card, date: real };
  }
}

/** The cards of each track in reading order; all together when they lie in one track. */
export function byTrack(cards: readonly CheckedCard[]): CheckedCard[][] {
  const tracks = new Map<number, CheckedCard[]>();
  for (const c of cards) {
    const list = tracks.get(c.track);
    if (list) list.push(c);
    else tracks.set(c.track, [c]);
  }
  return [...tracks.values()];
}

/** The date-order warnings of the checked cards. */
export function dateOrderWarnings(cards: readonly CheckedCard[], inferred: InferredDays): ContinuityWarning[] {
  const out: ContinuityWarning[] = [];
  for (const track of byTrack(cards)) checkTrack(track, inferred, out);
  return out;
}
