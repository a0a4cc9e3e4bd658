// What the real map draws over the globe for one camera position: each
// pinned location's marker (spread round a shared pin) and the routes with
// both ends in view, with their labels. Worked out again on every move.

import { greatCircleKm, landUnitKm, routeSummary, worldOfLocation, type LocationMap, type ReaderUnit, type Route } from "../../model";
import type { LatLng } from "./coordinates";
import { sharedPinOffsets, type PinnedName } from "./pinLayout";

export interface ScreenPoint {
  x: number;
  y: number;
}

export interface OverlayMarker extends ScreenPoint {
  name: string;
  /** The pin itself, when the marker is moved off it. */
  spot: ScreenPoint | null;
}

export interface OverlayRoute {
  route: Route;
  a: ScreenPoint;
  b: ScreenPoint;
  label: string;
  /** Stated shorter than the straight line between its pins. */
  misfit: boolean;
  /** An end is a marker moved off its shared pin, so the line is drawn between the markers, not the pins. */
  spread: boolean;
}

export interface OverlayFrame {
  markers: OverlayMarker[];
  routes: OverlayRoute[];
}

/** The pinned locations among `names`. */
export function pinnedNames(map: LocationMap, names: readonly string[]): PinnedName[] {
  return names.flatMap((name) => {
    const pin = Object.prototype.hasOwnProperty.call(map.places, name) ? map.places[name]!.pin : null;
    return pin ? [{ name, lat: pin.lat, lng: pin.lng }] : [];
  });
}

export function overlayFrame(
  map: LocationMap,
  worldId: string,
  pins: readonly PinnedName[],
  project: (p: LatLng) => ScreenPoint | null,
  marker: number,
  reader: ReaderUnit,
): OverlayFrame {
  const offsets = sharedPinOffsets(pins, marker);
  const at = new Map<string, OverlayMarker>();
  for (const p of pins) {
    const s = project(p);
    if (!s) continue;
    const o = offsets.get(p.name);
    at.set(p.name, o ? { name: p.name, x: s.x + o.dx, y: s.y + o.dy, spot: s } : { name: p.name, x: s.x, y: s.y, spot: null });
  }
  const routes: OverlayRoute[] = [];
  for (const r of map.routes) {
    const a = at.get(r.a);
    const b = at.get(r.b);
    if (!a || !b || worldOfLocation(map, r.a).id !== worldId || worldOfLocation(map, r.b).id !== worldId) continue;
    const spread = a.spot !== null || b.spot !== null;
    routes.push({ route: r, a, b, label: routeSummary(map, r, { reader }), misfit: isMisfit(map, r), spread });
  }
  return { markers: [...at.values()], routes };
}

/** A route whose stated distance is under 0.95 of the great circle between its pins. */
export function isMisfit(map: LocationMap, r: Route): boolean {
  const pa = Object.prototype.hasOwnProperty.call(map.places, r.a) ? map.places[r.a]!.pin : null;
  const pb = Object.prototype.hasOwnProperty.call(map.places, r.b) ? map.places[r.b]!.pin : null;
  const f = landUnitKm(worldOfLocation(map, r.a).unit);
  if (!pa || !pb || f === null || typeof r.distance !== "number" || !(r.distance > 0)) return false;
  return r.distance * f < 0.95 * greatCircleKm(pa, pb);
}

export function realMisfitNotice(count: number): string | null {
  if (count === 0) return null;
  const lead = count === 1 ? "One route is" : `${count} routes are`;
  return `⚠ ${lead} stated shorter than the straight line between the pins, so the distance or a pin is wrong. The dashed lines show which.`;
}
