// Where a route's features are drawn on a map: each at its share of the
// line, its picture scaled to the route (its own snapshot and frame), or the
// "Drawing…" placeholder until a picture exists. On a real map the line is
// the globe's, so the points along it come from the map, the pictures share
// the route between them and none is drawn wider than 180 px.

import type { Feature, Route } from "./locationMap";
import type { Frame } from "./pictures";
import { presentAt, shareOf } from "./routeFeatures";

export interface RoutePoint {
  x: number;
  y: number;
}

/** How a real map places features: the screen point at a share of the route's own line, or null where it is out of sight. */
export interface RealLine {
  at(share: number): RoutePoint | null;
}

/** How far a feature's picture must be dragged before it moves along its route. */
export const FEATURE_DRAG_PX = 4;

/** How far below its line a route's label goes to clear the lowest of these features, drawn on it. */
export function labelDropBelow(drawn: Iterable<DrawnFeature>): number {
  let low = 0;
  for (const f of drawn) low = Math.max(low, f.picture ? f.picture.y + f.picture.height - f.at.y + 11 : f.placeholder * 0.42 + 11);
  return low;
}

/** The widest a feature's picture is drawn on a real map. */
export const REAL_FEATURE_WIDEST = 180;

/** A bitmap's box on screen. */
export interface ShownBitmap {
  href: string;
  x: number;
  y: number;
  width: number;
  height: number;
}

/** A cached picture's smaller bitmap: its box in the picture's units and its pixels per unit. */
export interface SmallPicture {
  src: string;
  x: number;
  y: number;
  w: number;
  h: number;
  perUnit: number;
}

/** A picture kept for a feature: its bitmap and frame, and a smaller bitmap of it when one was made. */
export interface KeptPicture {
  src: string;
  frame: Frame;
  small?: SmallPicture;
}

/** A picture drawn on a map: its own bitmap's box, and its smaller bitmap's with that bitmap's pixels per screen pixel. */
export interface DrawnPicture extends ShownBitmap {
  small?: ShownBitmap & { density: number };
}

/** The bitmap to draw a picture from: the small one while it still has a pixel for every device pixel it covers. */
export function shownBitmap(picture: DrawnPicture, pixelRatio: number): ShownBitmap {
  const { small } = picture;
  if (small && small.density >= pixelRatio) return small;
  return { href: picture.href, x: picture.x, y: picture.y, width: picture.width, height: picture.height };
}

export interface DrawnFeature {
  routeId: string;
  feature: Feature;
  share: number;
  at: RoutePoint;
  /** The picture's box on screen, or null for the placeholder. */
  picture: DrawnPicture | null;
  /** The placeholder's half-width (its height is 0.42 of it). */
  placeholder: number;
}

/** The features of a route present at the step, largest first, on the line from a to b; `dragged` overrides one share. */
export function featuresOnRoute(
  route: Route,
  a: RoutePoint,
  b: RoutePoint,
  step: number | null,
  routeKm: number | null,
  dragged: { id: string; share: number } | null = null,
  /** The cached picture of a feature without a snapshot of its own, if one is drawn. */
  cached: (feature: Feature) => KeptPicture | null = () => null,
  /** The route's line on a real map; null on a drawn one, where the line is straight from a to b. */
  real: RealLine | null = null,
): DrawnFeature[] {
  const list = route.features ?? [];
  const present = list.filter((f) => presentAt(f, step));
  const screenLength = Math.hypot(b.x - a.x, b.y - a.y);
  // On a real map the present features share the route's length between them.
  const room = real ? 1 / Math.max(1, present.length) : 1;
  const out: DrawnFeature[] = [];
  list.forEach((feature, i) => {
    if (!present.includes(feature)) return;
    const share = dragged?.id === feature.id ? dragged.share : shareOf(list, i);
    const at = real ? real.at(share) : { x: a.x + (b.x - a.x) * share, y: a.y + (b.y - a.y) * share };
    if (!at) return;
    let picture: DrawnFeature["picture"] = null;
    const own: KeptPicture | null = feature.snap && feature.frame ? { src: feature.snap, frame: feature.frame } : cached(feature);
    if (own) {
      const f = own.frame;
      const width = feature.look.widthKm;
      const k =
        !real && routeKm !== null && routeKm > 0 && width !== null
          ? Math.max(40, 1.25 * Math.min(width / routeKm, 1) * screenLength) / f.w
          : Math.min(screenLength / f.span, (1.25 * screenLength * room) / f.w, real ? REAL_FEATURE_WIDEST / f.w : Infinity);
      const place = (x: number, y: number, w: number, h: number) => ({
        x: at.x + (x - f.ox) * k,
        y: at.y + (y - f.oy) * k,
        width: w * k,
        height: h * k,
      });
      picture = { href: own.src, ...place(f.x, f.y, f.w, f.h) };
      const small = own.small;
      if (small) picture.small = { href: small.src, ...place(small.x, small.y, small.w, small.h), density: small.perUnit / k };
    }
    out.push({ routeId: route.id, feature, share, at, picture, placeholder: Math.max(24, Math.min(110, 0.16 * screenLength)) });
  });
  const size = (d: DrawnFeature) => (d.picture ? d.picture.width * d.picture.height : d.placeholder * d.placeholder * 0.42);
  return out.sort((x, y) => size(y) - size(x));
}

/** The share of the route nearest a point, for dragging a feature along it. */
export function shareAlong(a: RoutePoint, b: RoutePoint, p: RoutePoint): number {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const len2 = dx * dx + dy * dy;
  if (len2 === 0) return 0.5;
  return ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
}
