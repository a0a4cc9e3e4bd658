// The cards the continuity checks walk: the story-day sequence with each
// card's scene label, its track and its own Story Timeline zone.

import { boardLabels } from "../../../../planner/chapters";
import { groupTracks, slotCount, type Board } from "../../../../planner/model";
import type { SequenceCard } from "../../storydays/model";

/** A Story Timeline zone as the checks read it; rank is its place in the timeline's order. */
export interface ZoneInfo {
  name: string;
  color: string;
  rank: number;
}

export interface CheckedCard extends SequenceCard {
  label: string;
  /** The index of the board track that holds the slot. */
  track: number;
  /** The card's own zone; a stacked card is not given its slot card's here. */
  zone: ZoneInfo | null;
}

export type LabelOf = (slot: number, stack: number | null) => string;

/** The scene label of every place: "Scene " and the board label ("Scene 02b.1"). */
export function sceneLabels(board: Board): LabelOf {
  const label = boardLabels(board);
  return (slot, stack) => `Scene ${label(slot, stack)}`;
}

const zoneId = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

/** The checked cards of a sequence; `zones` holds the timeline's zones by id, in rank. */
export function checkedCards(
  board: Board,
  sequence: readonly SequenceCard[],
  zones: ReadonlyMap<string, ZoneInfo>,
  labelOf: LabelOf = sceneLabels(board),
): CheckedCard[] {
  const trackOf = new Map<number, number>();
  groupTracks(board, slotCount(board)).forEach((t, k) => t.slots.forEach((s) => trackOf.set(s, k)));
  const slotZones = Array.isArray(board.slotDates) ? board.slotDates : [];
  const stackZones = Array.isArray(board.stackDates) ? board.stackDates : [];
  return sequence.map((card) => {
    const own = card.stack === null ? slotZones[card.slot] : (stackZones[card.slot] as unknown[] | null | undefined)?.[card.stack];
    const id = zoneId(own);
    // Written out field by field: a spread of the card is many times slower here.
    return {
      uid: card.uid,
      slot: card.slot,
      stack: card.stack,
      date: card.date,
      heading: card.heading,
      afterFlashback: card.afterFlashback,
      afterFlashForward: card.afterFlashForward,
      parent: card.parent,
      title: card.title,
      characters: card.characters,
      location: card.location,
      label: labelOf(card.slot, card.stack),
      track: trackOf.get(card.slot) ?? 0,
      zone: id === null ? null : (zones.get(id) ?? null),
    };
  });
}
