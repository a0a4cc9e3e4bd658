// Journeys the story makes that the map has no route for: a dotted line
// between the two places, and a card offering to add the route, a travel
// scene, or to stop suggesting it.

import { worldOfLocation, type Journey, type LocationMap } from "../../model";

export interface SuggestedJourney {
  a: string;
  b: string;
  /** Everyone who makes the journey, once each, in the order met. */
  chars: string[];
  /** The first journey of the pair, kept for its cards and arrival step. */
  first: Journey;
}

const pairKey = (a: string, b: string) => (a < b ? `${a}\u0000${b}` : `${b}\u0000${a}`);

/** The groups of places joined by any chain of routes, in any world. */
function routeGroups(map: LocationMap): (name: string) => string {
  const parent = new Map<string, string>();
  const find = (n: string): string => {
    let root = n;
    while (parent.has(root) && parent.get(root) !== root) root = parent.get(root)!;
    parent.set(n, root);
    return root;
  };
  for (const r of map.routes) {
    const ra = find(r.a);
    const rb = find(r.b);
    if (ra !== rb) parent.set(ra, rb);
  }
  return find;
}

/** The journeys with an end in the world that no chain of routes joins and the writer has not set aside, one per pair of places. */
export function suggestedJourneys(map: LocationMap, journeys: readonly Journey[], worldId: string): SuggestedJourney[] {
  const group = routeGroups(map);
  const setAside = new Set((map.notRoutes ?? []).map(([a, b]) => pairKey(a, b)));
  const byPair = new Map<string, SuggestedJourney>();
  for (const j of journeys) {
    if (worldOfLocation(map, j.from).id !== worldId && worldOfLocation(map, j.to).id !== worldId) continue;
    if (group(j.from) === group(j.to)) continue;
    const key = pairKey(j.from, j.to);
    if (setAside.has(key)) continue;
    const known = byPair.get(key);
    if (known) {
      for (const c of j.chars) if (!known.chars.includes(c)) known.chars.push(c);
    } else byPair.set(key, { a: j.from, b: j.to, chars: [...new Set(j.chars)], first: j });
  }
  return [...byPair.values()];
}

function joinNames(names: readonly string[]): string {
  if (names.length < 2) return names.join("");
  return `${names.slice(0, -1).join(", ")} and ${names[names.length - 1]}`;
}

/** The card's line: who travels, when they arrive, and that there is no route yet. */
export function travellersLine(chars: readonly string[], arrivalLabel: string | null): string {
  const who =
    chars.length === 0 ? "The story travels this way" : `${joinNames(chars)} ${chars.length === 1 ? "travels" : "travel"} this way`;
  return `${who}${arrivalLabel ? ` in ${arrivalLabel}` : ""}. No route yet.`;
}
