// Story days against the Story Timeline's zones, each track on its own: a
// later day should not sit in a zone the timeline puts earlier.

import type { InferredDays } from "../../storydays/model";
import type { CheckedCard, ZoneInfo } from "./checkedCards";
import { byTrack } from "./dateOrder";
import type { ContinuityWarning } from "./warnings";

type Placed = { card: CheckedCard; day: number; zone: ZoneInfo };

function checkTrack(cards: readonly CheckedCard[], inferred: InferredDays, out: ContinuityWarning[]): void {
  const placed: Placed[] = [];
  for (const card of cards) {
    const info = inferred.get(card.uid);
    if (!info || info.flashback || info.flashForward || info.day === null || card.zone === null) continue;
    placed.push({ card, day: info.day, zone: card.zone });
  }
  placed.sort((a, b) => a.day - b.day);
  let top: Placed | null = null;
  for (let i = 0; i < placed.length;) {
    let end = i;
    while (end < placed.length && placed[end].day === placed[i].day) end++;
    let best: Placed | null = null;
    for (let k = i; k < end; k++) {
      const p = placed[k];
      if (top !== null && p.zone.rank < top.zone.rank) {
        out.push({
          id: `zd:${p.card.uid}`,
          kind: "zone-day",
          uids: [p.card.uid, top.card.uid],
          message: `${p.card.label} is Day ${p.day} in ${p.zone.name}, but ${top.card.label}, on Day ${top.day}, is in ${top.zone.name}, which the Story Timeline puts later.`,
        });
      }
      if (best === null || p.zone.rank > best.zone.rank) best = p;
    }
    if (best !== null && (top === null || best.zone.rank > top.zone.rank)) top = best;
    i = end;
  }
}

/** The zone warnings of the checked cards. */
export function zoneWarnings(cards: readonly CheckedCard[], inferred: InferredDays): ContinuityWarning[] {
  const out: ContinuityWarning[] = [];
  for (const track of byTrack(cards)) checkTrack(track, inferred, out);
  return out;
}
