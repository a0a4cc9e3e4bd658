// The scenes a relationship's members share on the active board: the list
// under "<n> shared scenes", and the choices of "Link to a scene".

import type { MomentPlace } from "./momentPlaces";

/** The slots whose cast holds every one of the names. */
export function slotsWithAll(slotCasts: readonly (readonly string[])[], names: readonly string[]): number[] {
  return slotCasts.flatMap((cast, slot) => (names.length > 0 && names.every((n) => cast.includes(n)) ? [slot] : []));
}

/** "Scenes they are both in": each shared slot, marked when a moment already sits there. */
export function momentSceneChoices(
  slotCasts: readonly (readonly string[])[],
  members: readonly string[],
  places: readonly MomentPlace[],
): { slot: number; hasMoment: boolean }[] {
  const taken = new Set(places.flatMap((p) => (p.kind === "here" ? [p.slot] : [])));
  return slotsWithAll(slotCasts, members).map((slot) => ({ slot, hasMoment: taken.has(slot) }));
}

/** "<n> shared scene" / "<n> shared scenes", or the words for none. */
export function sharedScenesText(n: number): string {
  if (n === 0) return "No shared scenes on this board yet.";
  return n === 1 ? "1 shared scene" : `${n} shared scenes`;
}
