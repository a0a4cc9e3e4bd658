// What each scene's continuity entry tells the objects' checks: the cards
// of the story-day sequence (those inside a chapter) with their cast, place,
// clock and story day. A card outside every chapter has no entry.

import { clockPart, datePart, type InferredDays, type SequenceCard } from "../../../clinic/arcs/storydays/model";
import type { BoardFrame } from "./objectPlaces";
import type { SceneFacts } from "./objectChecks";

export function sceneFactsOf(sequence: readonly SequenceCard[], inferred: InferredDays, frame: BoardFrame): Map<string, SceneFacts> {
  const out = new Map<string, SceneFacts>();
  for (const card of sequence) {
    const info = inferred.get(card.uid);
    const offLine = info ? info.flashback || info.flashForward : false;
    const date = card.date !== null ? datePart(card.date) : null;
    const clock = card.date !== null ? clockPart(card.date) : null;
    const day = offLine ? null : (info?.day ?? null);
    const tod = info?.tod ?? null;
    out.set(card.uid, {
      characters: card.characters,
      location: card.location,
      clock: date !== null && clock !== null ? `${date}|${clock}` : null,
      day,
      dayTime: day !== null && tod !== null ? `${day}|${tod}` : null,
      track: frame.trackOf?.get(card.slot) ?? null,
    });
  }
  return out;
}
