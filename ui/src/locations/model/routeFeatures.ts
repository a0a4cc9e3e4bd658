// World features along a route: where each sits, the edits the map and the
// place panel make to them, their texts, and turning one into a location
// that splits the route in two.

import type { Feature, LocationMap, Place, Route } from "./locationMap";
import type { FeatureEffect } from "./journeyTimes";
import type { StepSpan } from "./pictures";
import { setEntry, nameMap } from "./nameMaps";
import { decimal1, wholeNumber } from "./numberTexts";
import { randomBase36, worldOfLocation } from "./worlds";

/** Where the n-th of `count` features sits when it has no share of its own. */
export function defaultShare(index: number, count: number): number {
  return count <= 1 ? 0.5 : 0.2 + (0.6 * index) / (count - 1);
}

export function shareOf(features: readonly Feature[], index: number): number {
  return features[index]!.at ?? defaultShare(index, features.length);
}

/** Every feature with its share written out, in order along the route. */
function explicitSorted(features: readonly Feature[]): Feature[] {
  return features.map((f, i) => ({ ...f, at: shareOf(features, i) })).sort((a, b) => a.at! - b.at!);
}

const listOf = (route: Route): Feature[] => route.features ?? [];
const orNull = (list: Feature[]): Feature[] | null => (list.length > 0 ? list : null);

export function newFeatureId(now = Date.now(), random: () => number = Math.random): string {
  return `wf-${now.toString(36)}-${randomBase36(4, random)}`;
}

/**
 * A feature the editor gave back: one with a known id replaces it in place;
 * a new one is put at its share (every share made explicit, sorted) or, with
 * none, appended.
 */
export function putFeature(route: Route, feature: Feature, share: number | null = null): Route {
  const list = listOf(route);
  if (list.some((f) => f.id === feature.id)) return { ...route, features: list.map((f) => (f.id === feature.id ? feature : f)) };
  if (share === null) return { ...route, features: [...list, feature] };
  return { ...route, features: explicitSorted([...explicitSorted(list), { ...feature, at: Math.min(1, Math.max(0, share)) }]) };
}

export function removeFeature(route: Route, id: string): Route {
  return { ...route, features: orNull(listOf(route).filter((f) => f.id !== id)) };
}

/** Kept within 0.05 and 0.95 while dragged, so the picture never sits on a location. */
export function dragShare(share: number): number {
  return Math.min(0.95, Math.max(0.05, share));
}

/** Drops a dragged feature: its share rounded to three decimals, the others' made explicit, sorted by share. */
export function moveFeature(route: Route, id: string, share: number): Route {
  const list = listOf(route);
  if (!list.some((f) => f.id === id)) return route;
  const at = Math.round(dragShare(share) * 1000) / 1000;
  const explicit = list.map((f, i) => ({ ...f, at: f.id === id ? at : shareOf(list, i) }));
  return { ...route, features: explicit.sort((a, b) => a.at - b.at) };
}

/** A new order from the place panel: kept only when it names every feature; shares reset to an even spread. */
export function reorderFeatures(route: Route, ids: readonly string[]): Route {
  const list = listOf(route);
  if (ids.length !== list.length || new Set(ids).size !== ids.length) return route;
  const byId = new Map(list.map((f) => [f.id, f]));
  if (!ids.every((id) => byId.has(id))) return route;
  return { ...route, features: ids.map((id) => ({ ...byId.get(id)!, at: null })) };
}

/** Whether a feature is there at a story step (no span, or no step, means it is). */
export function presentAt(feature: Feature, step: number | null): boolean {
  const w = feature.when;
  if (!w || step === null) return true;
  return (w.from === null || step >= w.from) && (w.to === null || step <= w.to);
}

/** "Only in Step 3", "Step 2 to Step 5", "From Step 2 on", "Until Step 5". */
export function whenText(when: StepSpan, label: (step: number) => string | undefined): string {
  const name = (s: number) => label(s) ?? `Step ${s}`;
  if (when.from !== null && when.to !== null)
    return when.from === when.to ? `Only in ${name(when.from)}` : `${name(when.from)} to ${name(when.to)}`;
  if (when.from !== null) return `From ${name(when.from)} on`;
  return `Until ${name(when.to!)}`;
}

export interface PresentFeature {
  name: string;
  effect: FeatureEffect;
}

function joinWithAnd(items: string[]): string {
  return items.length <= 1 ? (items[0] ?? "") : `${items.slice(0, -1).join(", ")} and ${items[items.length - 1]}`;
}

/** The place panel's lines for a route's present features; none when the route states its own time. */
export function featureLines(route: Route, present: readonly PresentFeature[]): string[] {
  if (typeof route.time === "number" && route.time > 0) return [];
  const lines: string[] = [];
  for (const { effect: e } of present) if (e.extraKm > 0 || e.movingHours > 0 || e.waitHours > 0) lines.push(...e.lines);
  const gaps = present.filter((p) => p.effect.gap);
  const moves = (typeof route.mode === "string" && route.mode !== "") || (typeof route.craft === "string" && route.craft !== "");
  if (gaps.length > 0 && moves) {
    const names = joinWithAnd(gaps.map((g) => `the ${g.name.toLowerCase()}`));
    lines.push(
      `No time is added for ${names}: there's no published figure. Click ${gaps.length === 1 ? "its picture" : "a picture"} below to give one.`,
    );
  }
  return lines;
}

/** The feature card's two numbers: how far the feature is from each end, or the shares when the length is unknown. */
export function featureSplit(lengthUnits: number | null, share: number, unitWord: string): [string, string] {
  if (lengthUnits === null || !(lengthUnits > 0)) return [`${Math.round(share * 100)}%`, `${Math.round((1 - share) * 100)}%`];
  const text = (v: number) => `≈ ${lengthUnits < 100 ? decimal1(v) : wholeNumber(v)} ${unitWord}`;
  return [text(share * lengthUnits), text((1 - share) * lengthUnits)];
}

/** "Lengthen the route": a distance in world units as long as the features' widths. */
export function lengthenRoute(route: Route, widthsKm: number, unitKm: number): Route {
  return { ...route, distance: Math.ceil(widthsKm / unitKm) };
}

export const MAKE_LOCATION_CHANGED = "That feature has changed. Pick it again.";

export type MakeLocationOutcome =
  { kind: "made"; map: LocationMap; name: string } | { kind: "refused"; message: string } | { kind: "unchanged" };

export interface MakeLocationInput {
  routeId: string;
  featureId: string;
  name: string;
  /** Every location, to refuse a name already in use. */
  locations: readonly string[];
  /** The feature's picture when it has no snapshot of its own (the cached one as a data URL). */
  picture?: string | null;
  /** The route's laid length in world units. */
  laidLength?: number | null;
  random?: () => number;
}

const lerp = (a: number, b: number, s: number) => a + (b - a) * s;
const scaled = (v: unknown, f: number) => (typeof v === "number" && v > 0 ? v * f : v);

/**
 * Makes a location of a feature where it stands: the route splits there, the
 * feature leaves both halves (it is the location now), and the split share is
 * taken within 0.05 and 0.95 so neither half has a length of 0.
 */
export function makeLocation(map: LocationMap, input: MakeLocationInput): MakeLocationOutcome {
  const name = input.name.trim();
  if (name === "") return { kind: "unchanged" };
  const lower = name.toLowerCase();
  const clash = input.locations.find((l) => l.toLowerCase() === lower);
  if (clash !== undefined) return { kind: "refused", message: `There is already a location called ${clash}.` };
  const route = map.routes.find((r) => r.id === input.routeId);
  const list = route ? listOf(route) : [];
  const index = list.findIndex((f) => f.id === input.featureId);
  if (!route || index < 0 || Object.prototype.hasOwnProperty.call(map.places, name))
    return { kind: "refused", message: MAKE_LOCATION_CHANGED };
  const feature = list[index]!;
  const s = dragShare(shareOf(list, index));
  const pa = Object.prototype.hasOwnProperty.call(map.places, route.a) ? map.places[route.a] : undefined;
  const pb = Object.prototype.hasOwnProperty.call(map.places, route.b) ? map.places[route.b] : undefined;
  const place: Place = { world: worldOfLocation(map, route.a).id, pin: null };
  if (pa?.pin && pb?.pin) place.pin = { lat: lerp(pa.pin.lat, pb.pin.lat, s), lng: lerp(pa.pin.lng, pb.pin.lng, s), address: null };
  if (pa?.at && pb?.at) place.at = { x: lerp(pa.at.x, pb.at.x, s), y: lerp(pa.at.y, pb.at.y, s) };
  place.look = feature.look;
  const snap = feature.snap ?? input.picture ?? null;
  if (snap) {
    place.lookSnap = snap;
    if (feature.frame) {
      place.lookFrame = feature.frame;
      if (typeof input.laidLength === "number" && input.laidLength > 0) place.lookSpan = input.laidLength;
    }
  }
  const before: Feature[] = [];
  const after: Feature[] = [];
  list.forEach((f, i) => {
    if (i === index) return;
    const at = shareOf(list, i);
    if (at < s) before.push({ ...f, at: at / s });
    else after.push({ ...f, at: (at - s) / (1 - s) });
  });
  const tail = randomBase36(5, input.random ?? Math.random);
  const first: Route = {
    ...route,
    id: `${route.id}-${tail}a`,
    b: name,
    distance: scaled(route.distance, s) as Route["distance"],
    time: scaled(route.time, s) as Route["time"],
    features: orNull(before),
  };
  const second: Route = {
    ...route,
    id: `${route.id}-${tail}b`,
    a: name,
    distance: scaled(route.distance, 1 - s) as Route["distance"],
    time: scaled(route.time, 1 - s) as Route["time"],
    note: null,
    features: orNull(after),
  };
  if (!("distance" in route)) {
    delete first.distance;
    delete second.distance;
  }
  if (!("time" in route)) {
    delete first.time;
    delete second.time;
  }
  const routes = map.routes.flatMap((r) => (r === route ? [first, second] : [r]));
  const places = nameMap<Place>();
  for (const k of Object.keys(map.places)) setEntry(places, k, map.places[k]!);
  setEntry(places, name, place);
  return { kind: "made", map: { ...map, routes, places }, name };
}
