// The place panel's time tables: a stored route's, over its length, and the
// add-route form's live one while no time is typed, over the typed distance
// or else the straight line between the pins.

import { routeDistanceUnits, routeLengthKm, routeTimeTable, type LocationMap, type Route, type TimeRow } from "../../model";
import { routeEffects } from "../../effects";
import type { AddRouteForm } from "./addRouteForm";

export interface TimeTable {
  rows: TimeRow[];
  note: string | null;
}

const positive = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v) && v > 0;

/**
 * A route's table: every mode its way allows over its length, lengthened for the way when only the pins give it,
 * with what its features add to each mode.
 */
export function routeTimes(map: LocationMap, route: Route): TimeTable {
  const km = routeLengthKm(map, route);
  if (km === null) return { rows: [], note: null };
  const fromPins = !positive(route.distance) && routeDistanceUnits(map, route)?.fromPins === true;
  const effectsFor = (mode: string) => routeEffects(map, { ...route, mode }).map((p) => p.effect);
  return routeTimeTable(route, km, fromPins, (route.features ?? []).length > 0 ? effectsFor : []);
}

/** The form's live table, none once a time is typed. `unitKm`: km per world unit; `factor`: displayed units per world unit. */
export function formTimes(form: AddRouteForm, unitKm: number | null, factor: number, pinsKm: number | null): TimeTable {
  const none = { rows: [], note: null };
  if (Number.parseFloat(form.time) > 0) return none;
  const typed = Number.parseFloat(form.distance);
  const draft: Route = { id: "", a: "", b: "", mode: form.mode, surface: form.surface };
  if (typed > 0 && unitKm !== null && factor > 0) return routeTimeTable(draft, (typed / factor) * unitKm, false);
  if (pinsKm !== null && pinsKm > 0) return routeTimeTable(draft, pinsKm, true);
  return none;
}
