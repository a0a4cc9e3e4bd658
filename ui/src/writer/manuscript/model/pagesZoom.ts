// The page view's zoom steps and whether facing pages fit.

/** A page zoom: fit to width, fit a page, or a percentage. */
export type PagesZoom = "fit-width" | "fit-page" | number;

/** The steps of zoom in and out, per cent. */
export const ZOOM_STEPS_PCT: readonly number[] = [25, 33, 50, 67, 75, 90, 100, 125, 150, 200];

/** The next step above (1) or below (-1) a percentage; null past either end. */
export function zoomStepFrom(pct: number, dir: 1 | -1): number | null {
  if (dir === 1) return ZOOM_STEPS_PCT.find((s) => s > pct) ?? null;
  for (let i = ZOOM_STEPS_PCT.length - 1; i >= 0; i--) if (ZOOM_STEPS_PCT[i] < pct) return ZOOM_STEPS_PCT[i];
  return null;
}

/** The view shown: single for a script; facing pages when chosen and the frame (not yet measured, or wide enough) has room for two. */
export function pagesViewShown(script: boolean, chosen: "single" | "spread", frameWidth: number, pageWidthPx: number): "single" | "spread" {
  if (script || chosen !== "spread") return "single";
  if (frameWidth === 0) return "spread";
  return (frameWidth - 48) / (2 * pageWidthPx) >= 0.75 ? "spread" : "single";
}
