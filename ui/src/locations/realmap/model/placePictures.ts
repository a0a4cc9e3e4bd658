// A place's own picture behind its marker: the snapshot of its look, its
// frame's anchor on the marker, sized by the place's span at the map's
// scale, else at a set width. On the real map a point 1 km east of the pin
// gives the scale, and a cap keeps a close zoom from burying the map.
// Pictures well outside the view are not drawn.

import { landUnitKm, type Frame, type LocationMap, type Place } from "../../model";
import type { LatLng } from "./coordinates";
import type { OverlayMarker, ScreenPoint } from "./overlayFrame";

export interface PlacePicture {
  name: string;
  href: string;
  x: number;
  y: number;
  width: number;
  height: number;
}

/** Width in screen pixels of a picture without a span of its own, and the most any picture is drawn at. */
export const PLAIN_WIDTH = 170;
export const WIDEST = 180;
/** How far outside the view a picture may start before it is skipped. */
const OUTSIDE = 40;

/** Whether a box on screen lies more than 40 px outside the view, where it is not drawn. */
export function farOutside(box: { x: number; y: number; width: number; height: number }, view: { width: number; height: number }): boolean {
  return box.x + box.width < -OUTSIDE || box.y + box.height < -OUTSIDE || box.x > view.width + OUTSIDE || box.y > view.height + OUTSIDE;
}

/** The point 1 km east of a pin. */
export function kmEastOf(p: LatLng): LatLng {
  const cos = Math.max(0.05, Math.cos((p.lat * Math.PI) / 180));
  return { lat: p.lat, lng: p.lng + 1 / (111.32 * cos) };
}

/** Screen pixels per world unit at a pin, or null when either point has no place on screen. */
export function pixelsPerUnit(pin: LatLng, project: (p: LatLng) => ScreenPoint | null, unitKm: number): number | null {
  const here = project(pin);
  const east = project(kmEastOf(pin));
  if (!here || !east) return null;
  const perKm = Math.hypot(east.x - here.x, east.y - here.y);
  return perKm > 0 ? perKm * unitKm : null;
}

/** The picture's scale: by its span where both it and the map's scale are known, else the plain width; capped when asked. */
export function pictureScale(frame: Frame, span: number | undefined, perUnit: number | null, capped: boolean): number {
  const k = span !== undefined && perUnit !== null ? (span * perUnit) / frame.span : PLAIN_WIDTH / frame.w;
  return capped ? Math.min(k, WIDEST / frame.w) : k;
}

/** The box of a picture whose frame's anchor sits at `at`. */
export function pictureBox(frame: Frame, at: ScreenPoint, k: number): Omit<PlacePicture, "name" | "href"> {
  return { x: at.x + (frame.x - frame.ox) * k, y: at.y + (frame.y - frame.oy) * k, width: frame.w * k, height: frame.h * k };
}

/** The pictures of the places among `markers`, given the screen pixels per world unit at a place. */
export function placePictures(
  map: LocationMap,
  markers: readonly (ScreenPoint & { name: string })[],
  perUnit: (place: Place) => number | null,
  view: { width: number; height: number },
  capped: boolean,
): PlacePicture[] {
  const out: PlacePicture[] = [];
  for (const m of markers) {
    const place = Object.prototype.hasOwnProperty.call(map.places, m.name) ? map.places[m.name]! : null;
    if (!place?.lookSnap || !place.lookFrame) continue;
    const k = pictureScale(place.lookFrame, place.lookSpan, place.lookSpan !== undefined ? perUnit(place) : null, capped);
    const box = pictureBox(place.lookFrame, m, k);
    if (!farOutside(box, view)) out.push({ name: m.name, href: place.lookSnap, ...box });
  }
  return out;
}

/** The pictures on the real map: the scale read off the globe at each pin, in the world's unit (kilometres unless miles). */
export function realPlacePictures(
  map: LocationMap,
  unit: string | null,
  markers: readonly OverlayMarker[],
  project: (p: LatLng) => ScreenPoint | null,
  view: { width: number; height: number },
): PlacePicture[] {
  const unitKm = landUnitKm(unit) ?? 1;
  return placePictures(map, markers, (place) => (place.pin ? pixelsPerUnit(place.pin, project, unitKm) : null), view, true);
}
