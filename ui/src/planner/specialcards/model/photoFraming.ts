// A Photo Card's picture: the size it is stored at and the framing moves of
// the dialog (drag to shift the crop, wheel to zoom).

import { CROP_LIMIT, MAX_PHOTO_SCALE, MIN_PHOTO_SCALE } from "../../model";

/** The largest side of a stored picture, in pixels. */
export const PHOTO_SIDE = 700;
/** The JPEG quality of a stored picture. */
export const PHOTO_QUALITY = 0.52;
/** Scale change per wheel unit. */
export const WHEEL_STEP = -0.003;

export const PHOTO_TYPES = ["Character", "Costume", "Creature", "Inspiration", "Location", "Object", "Symbol", "Technology"] as const;

/** The stored size of a picture: scaled down to fit 700 × 700, never enlarged. */
export function fitPhoto(width: number, height: number): { width: number; height: number } {
  const k = Math.min(PHOTO_SIDE / width, PHOTO_SIDE / height, 1);
  return { width: Math.max(1, Math.round(width * k)), height: Math.max(1, Math.round(height * k)) };
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

/** The crop after a drag of (dx, dy) pixels over a frame `frameWidth` wide (its height is 4/3 of that). */
export function dragCrop(
  crop: { cropX: number; cropY: number },
  dx: number,
  dy: number,
  frameWidth: number,
): { cropX: number; cropY: number } {
  if (!(frameWidth > 0)) return crop;
  return {
    cropX: clamp(crop.cropX + (dx / frameWidth) * 100, -CROP_LIMIT, CROP_LIMIT),
    cropY: clamp(crop.cropY + (dy / ((frameWidth * 4) / 3)) * 100, -CROP_LIMIT, CROP_LIMIT),
  };
}

/** The scale after `deltaY` wheel units. */
export function wheelScale(scale: number, deltaY: number): number {
  return clamp(scale + deltaY * WHEEL_STEP, MIN_PHOTO_SCALE, MAX_PHOTO_SCALE);
}

/** The CSS placement of a framed picture: its focus point and zoom about it. */
export function framedStyle(p: { cropX: number; cropY: number; scale: number }): {
  objectPosition: string;
  transformOrigin: string;
  transform: string;
} {
  const at = `${50 - p.cropX}% ${50 - p.cropY}%`;
  return { objectPosition: at, transformOrigin: at, transform: `scale(${p.scale})` };
}
