// The picture record of a Photo Card. A board read from a file or storage may
// hold anything in it; only an inline JPEG, PNG or WebP picture is kept, so
// drawing a card never fetches a remote address or runs a script URL.

import { isPlainObject } from "../../kit/json";

/** The picture of a Photo Card with its framing. */
export interface PhotoRecord {
  /** An inline picture: `data:image/jpeg;base64,…` (or PNG, WebP). */
  dataUrl: string;
  /** Horizontal crop shift in percent, −50 to 50. */
  cropX: number;
  /** Vertical crop shift in percent, −50 to 50. */
  cropY: number;
  /** Zoom, 0.2 to 3. */
  scale: number;
  /** The photo's type, or null. */
  subtitle: string | null;
}

export const CROP_LIMIT = 50;
export const MIN_PHOTO_SCALE = 0.2;
export const MAX_PHOTO_SCALE = 3;

const PICTURE_URL = /^data:image\/(?:jpeg|png|webp);base64,[A-Za-z0-9+/]+={0,2}$/;

/** True for an inline JPEG, PNG or WebP picture in well-formed Base64. */
export function isInlinePicture(v: unknown): v is string {
  if (typeof v !== "string" || !PICTURE_URL.test(v)) return false;
  return (v.length - v.indexOf(",") - 1) % 4 === 0;
}

function inRange(v: unknown, lo: number, hi: number, fallback: number): number {
  return typeof v === "number" && Number.isFinite(v) ? Math.min(hi, Math.max(lo, v)) : fallback;
}

/** A stored picture record checked: null unless its `dataUrl` is an inline picture; crop and scale clamped. */
export function checkPhotoRecord(v: unknown): PhotoRecord | null {
  if (!isPlainObject(v) || !isInlinePicture(v.dataUrl)) return null;
  return {
    ...v,
    dataUrl: v.dataUrl,
    cropX: inRange(v.cropX, -CROP_LIMIT, CROP_LIMIT, 0),
    cropY: inRange(v.cropY, -CROP_LIMIT, CROP_LIMIT, 0),
    scale: inRange(v.scale, MIN_PHOTO_SCALE, MAX_PHOTO_SCALE, 1),
    subtitle: typeof v.subtitle === "string" && v.subtitle !== "" ? v.subtitle : null,
  };
}

/** A slot array of pictures checked entry by entry; anything else is an empty array. */
export function checkSlotPhotos(v: unknown): (PhotoRecord | null)[] {
  return Array.isArray(v) ? v.map(checkPhotoRecord) : [];
}

/** A stack array of pictures (one list per slot) checked entry by entry. */
export function checkStackPhotos(v: unknown): ((PhotoRecord | null)[] | null)[] {
  return Array.isArray(v) ? v.map((list) => (Array.isArray(list) ? list.map(checkPhotoRecord) : null)) : [];
}
