// The look of story markers as the marker popover offers it, and the library
// pages the starter bar and the More drawer open.

import type { lastMarkerLook } from "../../dnd";

/** How a marker strip is drawn (the look new markers take is kept with the board's drag and drop). */
export type MarkerStripStyle = ReturnType<typeof lastMarkerLook>["style"];

/** The session key the library pages read to greet the writer on arrival. */
export const DAZED_WAVE_FLAG = "dazed-play-wave";

/** The two library pages the starter bar and the More drawer open. */
export const LIBRARY_ROUTES = { techniques: "/quillmere/development", psychology: "/sea/surface" } as const;

/** The tooltip of a palette swatch: its hex code, "Black" for black. */
export function swatchTitle(hex: string): string {
  return hex.toLowerCase() === "#000000" ? "Black" : hex;
}
