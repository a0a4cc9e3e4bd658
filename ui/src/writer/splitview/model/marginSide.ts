// The page margin that offers split view: the pointer must be clearly outside
// the editor's column, on a side wide enough to hold the button.

/** How far outside the editor the pointer must be, in px. */
export const OUTSIDE_PX = 4;
/** The narrowest margin that offers the button, in px. */
export const MIN_MARGIN_PX = 90;

export type SplitSide = "left" | "right";

/** A box's horizontal extent, in one coordinate space. */
export interface Span {
  left: number;
  right: number;
}

/** The margin of `page` the pointer at `x` is in, beside the column `editor`, or null. */
export function marginSide(x: number, editor: Span, page: Span): SplitSide | null {
  if (x >= page.left && x < editor.left - OUTSIDE_PX && editor.left - page.left >= MIN_MARGIN_PX) return "left";
  if (x <= page.right && x > editor.right + OUTSIDE_PX && page.right - editor.right >= MIN_MARGIN_PX) return "right";
  return null;
}

/** The middle of that margin. */
export function marginCentre(side: SplitSide, editor: Span, page: Span): number {
  return side === "left" ? (page.left + editor.left) / 2 : (editor.right + page.right) / 2;
}

/** The margin button's title. */
export function marginButtonTitle(side: SplitSide): string {
  return `Split View: open a second scene on the ${side}`;
}
