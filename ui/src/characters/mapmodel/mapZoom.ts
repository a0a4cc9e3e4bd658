// Zoom and pan of the map: the wheel zooms about the pointer, "Fit the map
// in view" fits every node (and the rings) into the canvas beside the panel.

export const MIN_ZOOM = 0.18;
export const MAX_ZOOM = 4;
/** The side panel's width on the left, in canvas units. */
export const SIDE_PANEL_WIDTH = 388;

export interface View {
  zoom: number;
  /** Screen position of the map's origin. */
  panX: number;
  panY: number;
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

/** One wheel step: a factor e^(−Δy × s), s 0.004 with Control held else 0.0015, each step within 0.88 to 1.12. */
export function wheelZoom(zoom: number, deltaY: number, control: boolean): number {
  const factor = clamp(Math.exp(-deltaY * (control ? 0.004 : 0.0015)), 0.88, 1.12);
  return clamp(zoom * factor, MIN_ZOOM, MAX_ZOOM);
}

/** The view after zooming to `zoom` about a screen point, which keeps the map point under it. */
export function zoomAbout(view: View, zoom: number, at: { x: number; y: number }): View {
  const z = clamp(zoom, MIN_ZOOM, MAX_ZOOM);
  const k = z / view.zoom;
  return { zoom: z, panX: at.x - (at.x - view.panX) * k, panY: at.y - (at.y - view.panY) * k };
}

/** "Fit the map in view": max(0.75, min(1, free width ÷ (2 × half-width + 140), free height ÷ (2 × half-height + 140))). */
export function fitZoom(half: { width: number; height: number }, free: { width: number; height: number }): number {
  return Math.max(0.75, Math.min(1, free.width / (2 * half.width + 140), free.height / (2 * half.height + 140)));
}
