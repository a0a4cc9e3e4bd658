// Where the Beat Key picker opens beside the control that opened it.

/** The picker's width and tallest height, in pixels. */
export const PICKER_WIDTH = 380;
export const PICKER_MAX_HEIGHT = 520;
/** How far the picker stays inside the window, and from its top. */
const EDGE = 8;
const TOP = 36;
/** The gap between the anchor and the picker. */
const GAP = 4;

/** The anchor's box in window pixels. */
export interface AnchorBox {
  left: number;
  top: number;
  bottom: number;
}

/** The picker's place: its left edge, and its top (opening down) or bottom (opening up) edge, with its height limit. */
export type PickerPlace = { left: number; maxHeight: number } & ({ top: number } | { bottom: number });

/**
 * Below the anchor when there is room there for min(520, the room above),
 * else above it; never taller than 520 px or than its side's room, 8 px
 * inside the window and at least 36 px from its top.
 */
export function pickerPlace(anchor: AnchorBox, windowWidth: number, windowHeight: number): PickerPlace {
  const left = Math.max(EDGE, Math.min(anchor.left, windowWidth - PICKER_WIDTH - EDGE));
  const top = Math.max(TOP, anchor.bottom + GAP);
  const below = windowHeight - EDGE - top;
  const above = anchor.top - GAP - TOP;
  if (below >= Math.min(PICKER_MAX_HEIGHT, above)) return { left, top, maxHeight: Math.min(PICKER_MAX_HEIGHT, below) };
  return { left, bottom: windowHeight - (anchor.top - GAP), maxHeight: Math.min(PICKER_MAX_HEIGHT, above) };
}
