// The application zoom moves through a few fixed steps.

/** The zoom steps in percent, smallest first. */
export const ZOOM_STEPS = [90, 100, 110, 125, 150] as const;

export type ZoomStep = (typeof ZOOM_STEPS)[number];

/** The zoom of a new installation and of View ▸ Actual Size. */
export const DEFAULT_ZOOM: ZoomStep = 100;

/** The zoom after a menu choice: "in" one step up, "reset" 100, anything else one step down; held at the ends, and a zoom that is no step counts as 100. */
export function zoomStep(current: unknown, detail: unknown): ZoomStep {
  if (detail === "reset") return DEFAULT_ZOOM;
  const at = (ZOOM_STEPS as readonly unknown[]).indexOf(current);
  const from = at < 0 ? ZOOM_STEPS.indexOf(DEFAULT_ZOOM) : at;
  const to = Math.min(ZOOM_STEPS.length - 1, Math.max(0, from + (detail === "in" ? 1 : -1)));
  return ZOOM_STEPS[to];
}
