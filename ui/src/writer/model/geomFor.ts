// Screenplay and stage-play geometry: the paper, the type and where each
// kind of paragraph sits. The editors, the Word and Final Draft writers and
// the script pages all lay out from these numbers, so they agree to the line.

import type { ScriptEl } from "./contdCues";

/** The screenplay page in inches (US Letter). */
export const PAGE = { widthIn: 8.5, heightIn: 11, top: 1, bottom: 1, left: 1.5, right: 1 } as const;
/** The width of the text column in inches. */
export const TEXT_WIDTH_IN = 6;
/** Script type: 12 pt Courier-style face on a 12 pt line, letter spacing −0.2 pt. */
export const SCRIPT_FONT_PT = 12;
export const SCRIPT_LINE_PT = 12;
export const SCRIPT_TRACKING_PT = -0.2;
/** With that spacing one character advances 7 pt. */
export const SCRIPT_ADVANCE_PT = 7;

/** Where one kind of script paragraph sits; left and right are distances from the paper's edges in inches. */
export interface ScriptGeom {
  left: number;
  right: number;
  /** Blank lines before the paragraph. */
  blankBefore: number;
  caps: boolean;
  italic: boolean;
  rightAlign: boolean;
  center: boolean;
}

function geom(
  left: number,
  right: number,
  blankBefore: number,
  flags: Partial<Pick<ScriptGeom, "caps" | "italic" | "rightAlign" | "center">> = {},
): ScriptGeom {
  return { left, right, blankBefore, caps: false, italic: false, rightAlign: false, center: false, ...flags };
}

/** Screenplay layout of each paragraph class. */
export const SCRIPT_GEOM: Readonly<Record<ScriptEl, ScriptGeom>> = {
  "s-slug": geom(1.5, 1, 2, { caps: true }),
  "s-action": geom(1.5, 1, 1),
  "s-char": geom(3.7, 1, 1, { caps: true }),
  "s-paren": geom(3.1, 2.9, 0),
  "s-dial": geom(2.5, 2.5, 0),
  "s-trans": geom(1.5, 1, 1, { caps: true, rightAlign: true }),
};

/** Stage-play layout of each paragraph class. */
export const PLAY_GEOM: Readonly<Record<ScriptEl, ScriptGeom>> = {
  "s-slug": geom(1.5, 1, 2, { caps: true, center: true }),
  "s-action": geom(2.5, 1.5, 1, { italic: true }),
  "s-char": geom(1.5, 1, 1, { caps: true, center: true }),
  "s-paren": geom(2.5, 1.5, 0, { italic: true }),
  "s-dial": geom(1.5, 1, 0),
  "s-trans": geom(1.5, 1, 1, { caps: true, rightAlign: true }),
};

/** The geometry table of a writing style: the play's for "play", the screenplay's otherwise. */
export function geomFor(style: string | null | undefined): Readonly<Record<ScriptEl, ScriptGeom>> {
  return style === "play" ? PLAY_GEOM : SCRIPT_GEOM;
}

/** The indents of a paragraph from the text margins, in inches. */
export function textIndents(g: Pick<ScriptGeom, "left" | "right">): { left: number; right: number } {
  return { left: round6(g.left - PAGE.left), right: round6(g.right - PAGE.right) };
}

function round6(x: number): number {
  return Math.round(x * 1e6) / 1e6;
}

/** Characters that fit on one line of a paragraph with that geometry. */
export function lineCols(g: Pick<ScriptGeom, "left" | "right">): number {
  // Rounded first so that float noise cannot push an exact fit up by one.
  return Math.ceil(round6(((PAGE.widthIn - g.left - g.right) * 72) / SCRIPT_ADVANCE_PT)) - 1;
}

/** Characters in `inches` at ten characters an inch. */
export function cols(inches: number): number {
  return Math.round(10 * inches);
}

/** `inches` in twips (1440 an inch). */
export function twips(inches: number): number {
  return Math.round(1440 * inches);
}
