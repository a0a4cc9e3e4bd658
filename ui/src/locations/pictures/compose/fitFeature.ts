// A picture that keeps its faded edge inside the frame: composed once, and
// once more at a larger span when the fade would leave the frame.

import type { PictureLook } from "../index";
import { composeFeature, type ComposedPicture } from "./composeFeature";

export interface FittedPicture {
  pic: ComposedPicture;
  /** How much smaller the refit drew the feature than the route's scale (1 when it was not refitted). */
  spanScale: number;
}

const MARGIN = 2;

function roomRatio(room: number, extent: number): number {
  return extent <= 0.000001 ? Infinity : (room - MARGIN) / extent;
}

export function fitFeature(look: PictureLook, width: number, height: number, routeKm: number): FittedPicture {
  const first = composeFeature(look, { width, height, routeKm });
  const r = first.reach;
  if (!r || first.svg === "") return { pic: first, spanScale: 1 };
  const cx = width / 2;
  const cy = 0.6 * height;
  const h = Math.min(
    roomRatio(cx, cx - r.x0),
    roomRatio(width - cx, r.x1 - cx),
    roomRatio(cy, cy - r.y0),
    roomRatio(height - cy, r.y1 - cy),
  );
  if (h >= 1) return { pic: first, spanScale: 1 };
  const second = composeFeature(look, { width, height, routeKm: routeKm / (0.98 * h) });
  const r2 = second.reach;
  const spanScale = r2 ? (r2.x1 - r2.x0) / (r.x1 - r.x0) : 1;
  return spanScale < 0.999 ? { pic: second, spanScale } : { pic: first, spanScale: 1 };
}
