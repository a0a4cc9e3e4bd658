// From a route's distance to a journey time and back, for land and sea
// worlds: the speed of a mode on a way, the moving hours a day allows, and
// the short texts the map and the place panel show.

import type { Pin, Route, Surface } from "./locationMap";
import { counted, decimal1 } from "./numberTexts";
import { durationText } from "./durations";
import { CANAL_MILE_KM, TIME_UNIT_HOURS, modeOf, wayOf, type TimeUnitId, type TravelMode } from "./travelTables";

export interface ModeParams {
  kmh: number;
  hoursPerDay: number;
  /** The note on where the era's figure comes from, when an era set the speed. */
  rate: string | null;
  canal: { locks: number } | null;
  endHours: number;
}

/** What a feature along the route adds to the journey. */
export interface FeatureEffect {
  extraKm: number;
  movingHours: number;
  waitHours: number;
  lines: readonly string[];
  gap: boolean;
}

export function modeParams(mode: unknown, surface?: Surface | null): ModeParams {
  const row = modeOf(mode);
  const out: ModeParams = { kmh: row.kmh, hoursPerDay: row.hoursPerDay, rate: null, canal: null, endHours: row.endHours };
  const way = surface ? wayOf(surface.id) : null;
  if (!way || !way.modes.includes(row.id)) return out;
  const era = way.eras.find((e) => e.id === surface!.era) ?? way.eras[0]!;
  const speed = era.speeds[row.id];
  if (!speed) return out;
  out.rate = era.note;
  if ("canal" in speed) out.canal = { locks: surface!.locks ?? 0 };
  else if ("kmh" in speed) out.kmh = speed.kmh;
  else if ("divideBy" in speed) out.kmh = row.kmh / speed.divideBy;
  else out.hoursPerDay = speed.kmPerDay / row.kmh;
  return out;
}

const positive = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v) && v > 0;

/** A route's stated time in hours, or null when it states none or its unit is not one of the time units. */
export function routeHours(route: Route): number | null {
  if (!positive(route.time)) return null;
  const unit = route.timeUnit ?? "hours";
  if (!Object.prototype.hasOwnProperty.call(TIME_UNIT_HOURS, unit)) return null;
  return route.time * TIME_UNIT_HOURS[unit as TimeUnitId];
}

/** The route's distance in world units: as stated, else worked out from its time and mode; null when neither can be. */
export function distanceFromTime(route: Route, unitKm: number | null): number | null {
  if (positive(route.distance)) return route.distance;
  const hours = routeHours(route);
  if (hours === null || typeof route.mode !== "string" || route.mode === "" || unitKm === null || !(unitKm > 0)) return null;
  const p = modeParams(route.mode, route.surface);
  const left = Math.max(0, hours - p.endHours);
  const moving = left <= 24 ? Math.min(left, p.hoursPerDay) : p.hoursPerDay * (left / 24);
  const km = p.canal ? CANAL_MILE_KM * Math.max(0, 3 * moving - p.canal.locks) : p.kmh * moving;
  return km / unitKm;
}

export interface JourneyTime {
  elapsed: number;
  moving: number;
}

const TOLERANCE = 1e-9;

export function journeyTime(mode: unknown, km: number, effects: readonly FeatureEffect[] = [], surface?: Surface | null): JourneyTime {
  const p = modeParams(mode, surface);
  let extraKm = 0;
  let extraMoving = 0;
  let wait = 0;
  for (const e of effects) {
    extraKm += e.extraKm;
    extraMoving += e.movingHours;
    wait += e.waitHours;
  }
  const total = km + extraKm;
  const moving = (p.canal ? (total / CANAL_MILE_KM + p.canal.locks) / 3 : total / p.kmh) + extraMoving;
  const onTheWay = moving <= p.hoursPerDay + TOLERANCE ? moving : (moving / p.hoursPerDay) * 24;
  return { elapsed: onTheWay + wait + p.endHours, moving };
}

/** "6.4 hours on foot", "3.2 days on foot (25.6 hours walking)"; without the mode's label when `withMode` is false. */
export function timePhrase(mode: unknown, elapsed: number, moving: number, surface?: Surface | null, withMode = true): string {
  const row: TravelMode = modeOf(mode);
  const p = modeParams(mode, surface);
  const label = withMode ? ` ${row.label.toLowerCase()}` : "";
  if (moving <= p.hoursPerDay + TOLERANCE || p.hoursPerDay >= 24) return `${durationText(elapsed)}${label}`;
  const span = elapsed >= 336 ? durationText(elapsed) : counted(decimal1(elapsed / 24), "day");
  return `${span}${label} (${counted(decimal1(moving), "hour")} ${row.verb})`;
}

/** The diameter of the sphere the great-circle distance is taken on, in km. */
const EARTH_DIAMETER_KM = 12742.0176;

export function greatCircleKm(a: Pick<Pin, "lat" | "lng">, b: Pick<Pin, "lat" | "lng">): number {
  const rad = Math.PI / 180;
  const dLat = (b.lat - a.lat) * rad;
  const dLng = (b.lng - a.lng) * rad;
  const h = Math.sin(dLat / 2) ** 2 + Math.cos(a.lat * rad) * Math.cos(b.lat * rad) * Math.sin(dLng / 2) ** 2;
  return EARTH_DIAMETER_KM * Math.asin(Math.min(1, Math.sqrt(h)));
}
