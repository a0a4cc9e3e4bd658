// A route's length and the summary the map labels and place panel show:
// its distance, its journey time (or craft trip), its way and its obstacle.

import type { LocationMap, Route, World } from "./locationMap";
import { distanceFromTime, greatCircleKm, journeyTime, routeHours, timePhrase, type FeatureEffect } from "./journeyTimes";
import { durationText, yearsText } from "./durations";
import { routeTrip, spaceWorldLy } from "./craftTexts";
import { decimal1, wholeNumber } from "./numberTexts";
import { TRAVEL_MODES, modeOf, obstacleOf, wayOf } from "./travelTables";
import { landUnitKm } from "./units";
import { worldOfLocation } from "./worlds";

export type ReaderUnit = "miles" | "km";

/** The mile of the reader's choice of miles or kilometres. */
const READER_MILE_KM = 1.609;

const positive = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v) && v > 0;

/** The pins' great-circle distance when the world is real and both ends are pinned. */
function pinKm(map: LocationMap, route: Route, world: World): number | null {
  if (world.kind !== "real") return null;
  const a = Object.prototype.hasOwnProperty.call(map.places, route.a) ? map.places[route.a]!.pin : null;
  const b = Object.prototype.hasOwnProperty.call(map.places, route.b) ? map.places[route.b]!.pin : null;
  return a && b ? greatCircleKm(a, b) : null;
}

/** A route's length in km, or null (across worlds, or nothing to go by). */
export function routeLengthKm(map: LocationMap, route: Route): number | null {
  const world = worldOfLocation(map, route.a);
  if (worldOfLocation(map, route.b).id !== world.id) return null;
  const f = landUnitKm(world.unit);
  const pins = pinKm(map, route, world);
  if (f !== null) {
    if (positive(route.distance)) return route.distance * f;
    const fromTime = distanceFromTime(route, f);
    if (fromTime !== null) return Math.max(fromTime * f, pins ?? 0);
  }
  return pins;
}

/** The route's distance in world units for labels, and whether it came from the pins alone. */
export function routeDistanceUnits(map: LocationMap, route: Route): { value: number; fromPins: boolean } | null {
  const world = worldOfLocation(map, route.a);
  const f = landUnitKm(world.unit);
  const fromTime = distanceFromTime(route, f);
  const pins = f !== null ? pinKm(map, route, world) : null;
  const pinUnits = pins === null ? null : pins / f!;
  if (positive(route.distance)) return { value: route.distance, fromPins: false };
  if (fromTime !== null) return { value: pinUnits !== null ? Math.max(fromTime, pinUnits) : fromTime, fromPins: false };
  return pinUnits !== null ? { value: pinUnits, fromPins: true } : null;
}

/** A distance in a world's unit as the reader sees it: "12 miles", "3.4 km", "7 leagues", "2 units". */
export function distanceText(value: number, unit: string | null, reader: ReaderUnit = "miles"): string {
  const f = landUnitKm(unit);
  let n = value;
  let word = unit && unit.trim() !== "" ? unit : "units";
  if (f === 1 || f === READER_MILE_KM) {
    const km = value * f;
    n = reader === "km" ? km : km / READER_MILE_KM;
    word = reader;
  }
  return `${n >= 10 ? wholeNumber(n) : decimal1(n)} ${word}`;
}

/** The way's phrase with its era when the way has several: "by rail, 1888". */
function wayPhrase(route: Route): string | null {
  const way = route.surface ? wayOf(route.surface.id) : null;
  if (!way) return null;
  if (way.eras.length < 2) return way.phrase;
  const era = way.eras.find((e) => e.id === route.surface!.era) ?? way.eras[0]!;
  return `${way.phrase}, ${era.label.toLowerCase()}`;
}

export interface SummaryOptions {
  /** The effects of the route's features present now. */
  effects?: readonly FeatureEffect[];
  reader?: ReaderUnit;
  /** Leave the obstacle out (the map draws it as an icon). */
  withCrossing?: boolean;
}

/** The route's summary, parts joined by " · ". */
export function routeSummary(map: LocationMap, route: Route, opts: SummaryOptions = {}): string {
  const world = worldOfLocation(map, route.a);
  const parts: string[] = [];
  const dist = routeDistanceUnits(map, route);
  if (positive(route.distance)) parts.push(distanceText(route.distance, world.unit, opts.reader));
  else if (dist) parts.push(`≈ ${distanceText(dist.value, world.unit, opts.reader)}`);
  const obstacle = opts.withCrossing === false || (route.features && route.features.length > 0) ? null : obstacleOf(route.crossing);
  if (spaceWorldLy(world) !== null) {
    const rt = routeTrip(map, route, opts.effects);
    const hours = routeHours(route);
    if (rt?.trip) {
      if (rt.trip.ftl) parts.push(yearsText(rt.trip.homeYears));
      else parts.push(`${yearsText(rt.trip.homeYears)} home`, `${yearsText(rt.trip.aboardYears)} aboard`);
    } else if (hours !== null) parts.push(`${durationText(hours)} ${route.timeClock === "aboard" ? "aboard" : "at home"}`);
    if (obstacle) parts.push(obstacle.phrase);
    return parts.join(" · ");
  }
  const hours = routeHours(route);
  const hasMode = typeof route.mode === "string" && route.mode !== "";
  if (hours !== null) parts.push(hasMode ? `${durationText(hours)} ${modeOf(route.mode).label.toLowerCase()}` : durationText(hours));
  else if (hasMode && dist) {
    const f = landUnitKm(world.unit);
    if (f !== null) {
      const km = dist.value * f * (dist.fromPins ? modeOf(route.mode).detour : 1);
      const t = journeyTime(route.mode, km, opts.effects, route.surface);
      parts.push(timePhrase(route.mode, t.elapsed, t.moving, route.surface));
    }
  }
  const way = wayPhrase(route);
  if (way) parts.push(way);
  if (obstacle) parts.push(obstacle.phrase);
  return parts.join(" · ");
}

export interface TimeRow {
  mode: string;
  label: string;
  text: string;
  own: boolean;
}

/** The place panel's table of times by every mode the way allows, and the note on detours when the length came from the pins. */
export function routeTimeTable(
  route: Route,
  km: number,
  fromPins: boolean,
  /** The features' effects, or the effects for each mode (a climb costs a walker what it does not cost a driver). */
  effects: readonly FeatureEffect[] | ((mode: string) => readonly FeatureEffect[]) = [],
): { rows: TimeRow[]; note: string | null } {
  if (!(km > 0)) return { rows: [], note: null };
  const way = route.surface ? wayOf(route.surface.id) : null;
  const modes = TRAVEL_MODES.filter((m) => (way ? way.modes.includes(m.id) : m.id !== "ship" || route.mode === "ship"));
  const rows = modes.map((m) => {
    const t = journeyTime(m.id, fromPins ? km * m.detour : km, typeof effects === "function" ? effects(m.id) : effects, route.surface);
    return { mode: m.id, label: m.label, text: timePhrase(m.id, t.elapsed, t.moving, route.surface, false), own: route.mode === m.id };
  });
  const note = fromPins
    ? ["From the straight line between the pins, lengthened for the way.", ...new Set(modes.map((m) => m.detourNote))].join(" ")
    : null;
  return { rows, note };
}
