// Where a route's features stand on the real map. The map draws a route as
// the straight line between its pins on the flat (Mercator) plane, bent
// onto the globe, so a share of the route is that plane's point, projected
// to the screen. A route drawn between markers spread round a shared pin is
// a straight screen line, and its features keep to it.

import { featuresOnRoute, type DrawnFeature, type Feature, type KeptPicture, type LocationMap } from "../../model";
import type { LatLng } from "./coordinates";
import type { OverlayRoute, ScreenPoint } from "./overlayFrame";
import { farOutside } from "./placePictures";

const MAX_LAT = 85.051129;
const RAD = Math.PI / 180;

const mercatorY = (lat: number) => Math.log(Math.tan(Math.PI / 4 + (Math.max(-MAX_LAT, Math.min(MAX_LAT, lat)) * RAD) / 2));
const latitudeOf = (y: number) => (2 * Math.atan(Math.exp(y)) - Math.PI / 2) / RAD;

/** The point at `share` of the flat map's straight line from a to b. */
export function alongRouteLine(a: LatLng, b: LatLng, share: number): LatLng {
  const ya = mercatorY(a.lat);
  const yb = mercatorY(b.lat);
  return { lat: latitudeOf(ya + (yb - ya) * share), lng: a.lng + (b.lng - a.lng) * share };
}

/** The features of the routes in the frame, present at the step, that have a place on screen. */
export function realRouteFeatures(
  map: LocationMap,
  routes: readonly OverlayRoute[],
  project: (p: LatLng) => ScreenPoint | null,
  step: number | null,
  routeKm: (route: OverlayRoute["route"]) => number | null,
  cached: (feature: Feature, routeKm: number | null) => KeptPicture | null,
  view: { width: number; height: number },
  /** A feature being dragged along its route, at its share so far. */
  dragged: { routeId: string; id: string; share: number } | null = null,
): DrawnFeature[] {
  const pin = (name: string) => (Object.prototype.hasOwnProperty.call(map.places, name) ? map.places[name]!.pin : null);
  return routes
    .flatMap(({ route, a, b, spread }) => {
      if (!route.features?.length) return [];
      const pa = pin(route.a);
      const pb = pin(route.b);
      const line = spread || !pa || !pb ? { at: (s: number) => ({ x: a.x + (b.x - a.x) * s, y: a.y + (b.y - a.y) * s }) } : null;
      const km = routeKm(route);
      const moving = dragged?.routeId === route.id ? dragged : null;
      return featuresOnRoute(
        route,
        a,
        b,
        step,
        km,
        moving,
        (f) => cached(f, km),
        line ?? { at: (s) => project(alongRouteLine(pa!, pb!, s)) },
      );
    })
    .filter((f) => !farOutside(f.picture ?? { ...f.at, width: 0, height: 0 }, view));
}
