// One character in two places at once: the same date and clock time in two
// scenes at different locations, said once, on the later scene.

import { clockPart, datePart } from "../../storydays/model";
import type { CheckedCard } from "./checkedCards";
import type { ContinuityWarning } from "./warnings";

/** The same-time warnings of the checked cards, all tracks together. */
export function sameTimeWarnings(cards: readonly CheckedCard[]): ContinuityWarning[] {
  const out: ContinuityWarning[] = [];
  const earlier = new Map<string, CheckedCard[]>();
  for (const card of cards) {
    const date = datePart(card.date);
    const clock = clockPart(card.date);
    if (date === null || clock === null || card.location === null) continue;
    for (const name of new Set(card.characters)) {
      const key = `${name}\u0000${date}\u0000${clock}`;
      const before = earlier.get(key);
      for (const other of before ?? []) {
        if (other.location === card.location) continue;
        out.push({
          id: `st:${name}:${other.uid}:${card.uid}`,
          kind: "same-time",
          uids: [card.uid, other.uid],
          message: `${name} is at ${card.location} in ${card.label} and at ${other.location} in ${other.label}, both at ${clock} on the same date.`,
        });
      }
      if (before) before.push(card);
      else earlier.set(key, [card]);
    }
  }
  return out;
}
