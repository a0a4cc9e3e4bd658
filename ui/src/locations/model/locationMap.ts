// The map record: worlds, the place of each location, and the routes between
// them. Every way in (open, story example, a collaborator's copy) reads it
// through `normaliseLocationMap`, which takes anything and keeps only what is
// well formed, so no mistyped value reaches a sum or a screen.

import { isPlainObject } from "../../kit/json";
import { normaliseCraftList, type Craft } from "./craft";
import { nameMap, setEntry, type NameMap } from "./nameMaps";
import { isPictureUrl, normaliseFrame, normaliseLook, normaliseStepSpan, type Frame, type Look, type StepSpan } from "./pictures";
import { obstacleOf, wayOf } from "./travelTables";
import { isSpaceUnit } from "./units";

export type WorldKind = "real" | "invented" | "space";

export interface World {
  id: string;
  name: string;
  kind: WorldKind;
  unit: string | null;
  look?: "daylight" | "3d";
  craft?: Craft[];
}

export interface Pin {
  lat: number;
  lng: number;
  address: string | null;
}

export interface Place {
  world: string | null;
  pin: Pin | null;
  at?: { x: number; y: number };
  look?: Look;
  lookSnap?: string;
  lookFrame?: Frame;
  lookSpan?: number;
}

export interface Surface {
  id: string;
  era?: string;
  locks?: number;
}

export interface Feature {
  id: string;
  look: Look;
  snap: string | null;
  frame: Frame | null;
  at: number | null;
  past: string | null;
  passM: number | null;
  heldHours: number | null;
  when?: StepSpan;
}

export interface Route {
  id: string;
  a: string;
  b: string;
  distance?: number | null;
  time?: number | null;
  timeUnit?: string | null;
  mode?: string | null;
  surface?: Surface | null;
  crossing?: string | null;
  craft?: string | null;
  timeClock?: "home" | "aboard" | null;
  features?: Feature[] | null;
  note?: string | null;
  [other: string]: unknown;
}

export interface LocationMap {
  worlds: World[];
  places: NameMap<Place>;
  routes: Route[];
  photoSize?: "large";
  notRoutes?: [string, string][];
}

export function emptyLocationMap(): LocationMap {
  return { worlds: [], places: nameMap<Place>(), routes: [] };
}

/** The passages a feature can be got past by. */
export const PASSAGE_IDS: readonly string[] = [
  "over", "pass", "around", "through", "track", "bridge", "ford", "boat", "ice", "along", "sail", "gate", "cross",
  "round", "past", "stop", "tide", "slack", "ferry", "wait", "slip", "fight", "hide", "clear", "climb",
]; // prettier-ignore

const text = (v: unknown): v is string => typeof v === "string";
const finite = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);
const textOrNull = (v: unknown): string | null => (text(v) ? v : null);
const numberOrNull = (v: unknown): number | null => (finite(v) ? v : null);

function normaliseWorld(w: Record<string, unknown>): World {
  const unit = textOrNull(w.unit);
  const kind: WorldKind = w.kind === "real" ? "real" : w.kind === "space" || isSpaceUnit(unit) ? "space" : "invented";
  const world: World = { id: w.id as string, name: w.name as string, kind, unit };
  if (w.look === "daylight" || w.look === "3d") world.look = w.look;
  const craft = normaliseCraftList(w.craft);
  if (craft) world.craft = craft;
  return world;
}

function normalisePlace(p: Record<string, unknown>): Place {
  const place: Place = { world: textOrNull(p.world), pin: null };
  const pin = p.pin;
  if (isPlainObject(pin) && finite(pin.lat) && finite(pin.lng))
    place.pin = { lat: pin.lat, lng: pin.lng, address: textOrNull(pin.address) };
  if (isPlainObject(p.at) && finite(p.at.x) && finite(p.at.y)) place.at = { x: p.at.x, y: p.at.y };
  const look = normaliseLook(p.look);
  if (!look) return place;
  place.look = look;
  if (!isPictureUrl(p.lookSnap)) return place;
  place.lookSnap = p.lookSnap;
  const frame = normaliseFrame(p.lookFrame);
  if (!frame) return place;
  place.lookFrame = frame;
  if (finite(p.lookSpan) && p.lookSpan > 0) place.lookSpan = p.lookSpan;
  return place;
}

function normaliseSurface(s: unknown): Surface | null {
  if (!isPlainObject(s)) return null;
  const way = wayOf(s.id);
  if (!way) return null;
  const out: Surface = { id: way.id };
  if (text(s.era) && way.eras.some((e) => e.id === s.era)) out.era = s.era;
  if (finite(s.locks) && s.locks > 0) out.locks = Math.round(s.locks);
  return out;
}

function normaliseFeature(f: unknown): Feature | null {
  if (!isPlainObject(f) || !text(f.id)) return null;
  const look = normaliseLook(f.look);
  if (!look) return null;
  const feature: Feature = {
    id: f.id,
    look,
    snap: isPictureUrl(f.snap) ? f.snap : null,
    frame: normaliseFrame(f.frame),
    at: finite(f.at) ? Math.min(1, Math.max(0, f.at)) : null,
    past: text(f.past) && PASSAGE_IDS.includes(f.past) ? f.past : null,
    passM: finite(f.passM) && f.passM > 0 ? f.passM : null,
    heldHours: finite(f.heldHours) && f.heldHours >= 0 ? f.heldHours : null,
  };
  const when = normaliseStepSpan(f.when);
  if (when) feature.when = when;
  return feature;
}

/** Route keys read as a finite number or null, and as a text or null; a "10" would concatenate in a sum. */
const NUMBER_KEYS = ["distance", "time"] as const;
const TEXT_KEYS = ["timeUnit", "mode", "note"] as const;

function normaliseRoute(r: Record<string, unknown>): Route {
  const route: Route = { ...(r as Route) };
  for (const k of NUMBER_KEYS) if (k in r) route[k] = numberOrNull(r[k]);
  for (const k of TEXT_KEYS) if (k in r) route[k] = textOrNull(r[k]);
  if ("crossing" in r) route.crossing = obstacleOf(r.crossing) ? (r.crossing as string) : null;
  if ("craft" in r) route.craft = textOrNull(r.craft);
  if ("timeClock" in r) route.timeClock = r.timeClock === "home" || r.timeClock === "aboard" ? r.timeClock : null;
  if ("surface" in r && r.surface !== null) route.surface = normaliseSurface(r.surface);
  if ("features" in r && r.features !== null) {
    const list = Array.isArray(r.features) ? r.features.map(normaliseFeature).filter((f): f is Feature => f !== null) : [];
    route.features = list.length > 0 ? list : null;
  }
  return route;
}

export function normaliseLocationMap(value: unknown): LocationMap {
  const v = isPlainObject(value) ? value : {};
  const worlds: World[] = [];
  if (Array.isArray(v.worlds)) for (const w of v.worlds) if (isPlainObject(w) && text(w.id) && text(w.name)) worlds.push(normaliseWorld(w));
  const places = nameMap<Place>();
  if (isPlainObject(v.places))
    for (const key of Object.keys(v.places)) {
      const p = v.places[key];
      if (isPlainObject(p)) setEntry(places, key, normalisePlace(p));
    }
  const routes: Route[] = [];
  if (Array.isArray(v.routes))
    for (const r of v.routes) if (isPlainObject(r) && text(r.id) && text(r.a) && text(r.b) && r.a !== r.b) routes.push(normaliseRoute(r));
  const out: LocationMap = { worlds, places, routes };
  if (v.photoSize === "large") out.photoSize = "large";
  if (Array.isArray(v.notRoutes)) {
    const pairs = v.notRoutes.filter(
      (p): p is [string, string] => Array.isArray(p) && p.length === 2 && text(p[0]) && text(p[1]) && p[0] !== p[1],
    );
    if (pairs.length > 0) out.notRoutes = pairs.map(([a, b]) => [a, b]);
  }
  return out;
}
