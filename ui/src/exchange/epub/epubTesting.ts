// Covers for the EPUB tests, and a book's entries read back.

import { strFromU8, unzipSync } from "fflate";

/** A 1 × 1 JPEG and PNG, and a GIF that is not a cover, as data URLs. */
export const JPEG_COVER =
  "data:image/jpeg;base64,/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAP//////////////////////////////////////////////////////////////////////////////////////wgALCAABAAEBAREA/8QAFBABAAAAAAAAAAAAAAAAAAAAAP/aAAgBAQABPxA=";
export const PNG_COVER =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";
export const GIF_COVER = "data:image/gif;base64,R0lGODlhAQABAAAAACw=";

/** The entries of an EPUB as text (pictures as Latin-1), in the order they are stored. */
export function entries(bytes: Uint8Array): Record<string, string> {
  const files = unzipSync(bytes);
  return Object.fromEntries(Object.entries(files).map(([name, data]) => [name, strFromU8(data, /\.(jpg|png)$/.test(name))]));
}
