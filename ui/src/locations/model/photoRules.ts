// The rules a location's photos follow: which files are taken, how large a
// picture is kept, and how many reference photos a gallery holds.

import { MAX_LOCATION_REFS } from "./profiles";

export const LOCATION_PHOTO_TYPES: readonly string[] = ["image/jpeg", "image/png"];
export const MAX_LOCATION_PHOTO_BYTES = 6_291_456;
export const LOCATION_PHOTO_SIDE = 800;
export const LOCATION_PHOTO_QUALITY = 0.72;

export const PHOTO_TYPE_REFUSED = "Only JPEG and PNG files are accepted.";
export const PHOTO_TOO_LARGE = "Image must be under 6 MB.";
export const PHOTO_LOAD_FAILED = "Failed to load image.";
export const PHOTO_NO_CANVAS = "Canvas unavailable";
export const NO_IMAGE_FILES = "Only image files can be added.";

/** Why a file is not taken as a location photo, or null. */
export function photoFileRefusal(type: string, bytes: number): string | null {
  if (!LOCATION_PHOTO_TYPES.includes(type)) return PHOTO_TYPE_REFUSED;
  if (bytes > MAX_LOCATION_PHOTO_BYTES) return PHOTO_TOO_LARGE;
  return null;
}

/** The size a picture is drawn at: the longer side at most 800, the other rounded. */
export function photoSize(width: number, height: number): { width: number; height: number } {
  const longer = Math.max(width, height);
  if (longer <= LOCATION_PHOTO_SIDE) return { width, height };
  const scale = LOCATION_PHOTO_SIDE / longer;
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/** The gallery with new photos appended up to the limit, and what to say when some had to be left out. */
export function addToGallery(gallery: readonly string[], added: readonly string[]): { gallery: string[]; message: string | null } {
  if (added.length === 0) return { gallery: [...gallery], message: NO_IMAGE_FILES };
  const room = Math.max(0, MAX_LOCATION_REFS - gallery.length);
  const out = [...gallery, ...added.slice(0, room)];
  const message =
    added.length > room ? `A place can hold ${MAX_LOCATION_REFS} reference photos, so only the first ${room} were added.` : null;
  return { gallery: out, message };
}
