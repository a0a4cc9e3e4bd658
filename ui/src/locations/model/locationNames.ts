// The names a location can be known by, and the rule for a free name: a new
// name is taken when any location, notebook or map place already has it,
// ignoring case. A place-only name counts, so a rename never lands on a place
// the map would then have to drop.

import { isPlainObject } from "../../kit/json";

const collator = new Intl.Collator();

/** Names without repeats, in locale order. */
export function sortedLocations(names: Iterable<string>): string[] {
  return [...new Set(names)].sort(collator.compare);
}

/** Every name a new location name must not duplicate: all locations, notebook keys and map places. */
export function takenLocationNames(all: Iterable<string>, profiles: unknown, locationMap: unknown): string[] {
  const out = [...all];
  if (isPlainObject(profiles)) out.push(...Object.keys(profiles));
  if (isPlainObject(locationMap) && isPlainObject(locationMap.places)) out.push(...Object.keys(locationMap.places));
  return out;
}

/** The existing name `next` would duplicate (trimmed, ignoring case), or null; an empty name or the old one itself never is. */
export function locationNameTaken(
  next: string,
  old: string,
  all: Iterable<string>,
  profiles: unknown,
  locationMap?: unknown,
): string | null {
  const name = next.trim();
  const before = old.trim();
  if (name === "" || name === before) return null;
  const lower = name.toLowerCase();
  for (const k of takenLocationNames(all, profiles, locationMap)) {
    const known = k.trim();
    if (known !== before && known.toLowerCase() === lower) return k;
  }
  return null;
}

/** The extra list with a name added at the end, or the same list when it is blank or already there. */
export function withExtraLocation(extra: readonly string[], name: string): readonly string[] {
  const clean = name.trim();
  return clean === "" || extra.includes(clean) ? extra : [...extra, clean];
}
