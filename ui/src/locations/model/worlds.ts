// The worlds of a map and the edits the map makes to them. Each edit gives a
// new whole record; the one it was given is left as it was.

import type { LocationMap, Place, Route, World, WorldKind } from "./locationMap";
import { nameMap, setEntry } from "./nameMaps";
import { isSpaceUnit, landUnitKm, spaceUnitLy } from "./units";

export const DEFAULT_WORLD: Readonly<World> = { id: "world-1", name: "Story world", kind: "invented", unit: "miles" };

/** The stored worlds, or the default world alone when there are none. */
export function worldsOf(map: LocationMap): World[] {
  return map.worlds.length > 0 ? map.worlds : [{ ...DEFAULT_WORLD }];
}

/** The world a location lies in: its place's world when known, else the first world. */
export function worldOfLocation(map: LocationMap, name: string): World {
  const worlds = worldsOf(map);
  const place = Object.prototype.hasOwnProperty.call(map.places, name) ? map.places[name] : undefined;
  return worlds.find((w) => w.id === place?.world) ?? worlds[0]!;
}

/** The names whose places lie in a world (an unknown world id counts as the first world). */
export function namesInWorld(map: LocationMap, worldId: string): string[] {
  return Object.keys(map.places).filter((n) => worldOfLocation(map, n).id === worldId);
}

/** The worlds as stored, with the default written in on the first edit that touches worlds. */
function withWorlds(map: LocationMap): LocationMap {
  return map.worlds.length > 0 ? map : { ...map, worlds: [{ ...DEFAULT_WORLD }] };
}

export function addWorld(map: LocationMap, now = Date.now()): { map: LocationMap; world: World } {
  const base = withWorlds(map);
  const world: World = { id: `world-${now.toString(36)}`, name: `World ${base.worlds.length + 1}`, kind: "invented", unit: "miles" };
  return { map: { ...base, worlds: [...base.worlds, world] }, world };
}

/** Removes a world when another is left; its places move to the first remaining world. */
export function removeWorld(map: LocationMap, worldId: string): LocationMap {
  if (map.worlds.length <= 1 || !map.worlds.some((w) => w.id === worldId)) return map;
  const worlds = map.worlds.filter((w) => w.id !== worldId);
  const inIt = new Set(namesInWorld(map, worldId));
  const places = mapPlaces(map, (name, p) => (inIt.has(name) ? { ...p, world: worlds[0]!.id } : p));
  return { ...map, worlds, places };
}

function mapPlaces(map: LocationMap, f: (name: string, p: Place) => Place): LocationMap["places"] {
  const out = nameMap<Place>();
  for (const name of Object.keys(map.places)) setEntry(out, name, f(name, map.places[name]!));
  return out;
}

function scaleRoutes(map: LocationMap, worldId: string, factor: number): Route[] {
  return map.routes.map((r) =>
    typeof r.distance === "number" && worldOfLocation(map, r.a).id === worldId ? { ...r, distance: r.distance * factor } : r,
  );
}

/** The unit a world takes on a change of kind. */
function unitForKind(world: World, kind: WorldKind): string {
  if (kind === "real") return "km";
  if (kind === "space") return "light-years";
  if (world.kind === "space") return "miles";
  return world.unit && world.unit !== "km" && !isSpaceUnit(world.unit) ? world.unit : "miles";
}

export function changeWorldKind(map: LocationMap, worldId: string, kind: WorldKind): LocationMap {
  const base = withWorlds(map);
  const world = base.worlds.find((w) => w.id === worldId);
  if (!world || world.kind === kind) return map;
  const unit = unitForKind(world, kind);
  const before = landUnitKm(world.unit);
  const after = landUnitKm(unit);
  const worlds = base.worlds.map((w) => (w.id === worldId ? { ...w, kind, unit } : w));
  const routes = before !== null && after !== null && before !== after ? scaleRoutes(base, worldId, before / after) : base.routes;
  return { ...base, worlds, routes };
}

/** The factor a change of unit multiplies distances by: 1 across land and space, or with a unit not understood. */
export function unitChangeFactor(from: unknown, to: unknown): number {
  const landFrom = landUnitKm(from);
  const landTo = landUnitKm(to);
  if (landFrom !== null && landTo !== null) return landFrom / landTo;
  const lyFrom = spaceUnitLy(from);
  const lyTo = spaceUnitLy(to);
  if (lyFrom !== null && lyTo !== null) return lyFrom / lyTo;
  return 1;
}

export function changeWorldUnit(map: LocationMap, worldId: string, unit: string | null): LocationMap {
  const base = withWorlds(map);
  const world = base.worlds.find((w) => w.id === worldId);
  if (!world) return map;
  const factor = unitChangeFactor(world.unit, unit);
  const scaled = (w: World): World => {
    const out: World = { ...w, unit };
    if (factor !== 1 && w.craft) out.craft = w.craft.map((c) => (c.jumpRange === null ? c : { ...c, jumpRange: c.jumpRange * factor }));
    return out;
  };
  const worlds = base.worlds.map((w) => (w.id === worldId ? scaled(w) : w));
  if (factor === 1) return { ...base, worlds };
  const inIt = new Set(namesInWorld(base, worldId));
  const places = mapPlaces(base, (name, p) => (inIt.has(name) && p.at ? { ...p, at: { x: p.at.x * factor, y: p.at.y * factor } } : p));
  return { ...base, worlds, places, routes: scaleRoutes(base, worldId, factor) };
}

const randomBase36 = (n: number, random: () => number) => Array.from({ length: n }, () => Math.floor(random() * 36).toString(36)).join("");

export function newRouteId(now = Date.now(), random: () => number = Math.random): string {
  return `rt-${now.toString(36)}-${randomBase36(5, random)}`;
}

export function addRoute(map: LocationMap, route: Omit<Route, "id">, now = Date.now(), random: () => number = Math.random): LocationMap {
  if (route.a === route.b) return map;
  return { ...map, routes: [...map.routes, { ...route, id: newRouteId(now, random) } as Route] };
}

/** Marks a pair "Not a route". */
export function markNotRoute(map: LocationMap, a: string, b: string): LocationMap {
  if (a === b) return map;
  return { ...map, notRoutes: [...(map.notRoutes ?? []), [a, b]] };
}

export { randomBase36 };
