// The zoom control of a drawn map: the sizes it offers, the one the view is
// at, and the view a chosen size gives.

import { zoomAbout, type ViewTransform } from "./mapGeometry";

export const ZOOM_SIZES: readonly number[] = [25, 50, 75, 100, 150, 200, 300, 400];

/** The view's size as a percentage of the fitted view. */
export function zoomPercent(view: ViewTransform, fitted: ViewTransform): number {
  return (view.k / fitted.k) * 100;
}

/** Whether a size is the current one (within 1 %). */
export function isCurrentSize(percent: number, size: number): boolean {
  return Math.abs(percent - size) <= 1;
}

/** The view at `size` %, scaled about the centre of the visible area; 100 % is the fitted view itself (null: no manual view). */
export function viewAtSize(view: ViewTransform, fitted: ViewTransform, size: number, width: number, height: number): ViewTransform | null {
  if (size === 100) return null;
  const at = { x: 356 + (width - 16 - 340) / 2, y: height / 2 };
  return zoomAbout(view, (fitted.k * size) / 100 / view.k, at);
}
