// The measures of a printed book: trim sizes and their margins, the inside
// margin the spine needs by page count, paper thickness and spine width, and
// the line spacings.

/** The trim ids, in menu order. */
export const TRIM_IDS = [
  "5x8",
  "5.06x7.81",
  "5.25x8",
  "5.5x8.5",
  "6x9",
  "6.14x9.21",
  "6.69x9.61",
  "7x10",
  "7.44x9.69",
  "7.5x9.25",
  "8x10",
  "8.25x6",
  "8.25x8.25",
  "8.5x8.5",
  "8.5x11",
  "a4",
  "a5",
] as const;

/** One trim id. */
export type TrimId = (typeof TRIM_IDS)[number];

/** A trim size: its label and group, CSS lengths, size in inches and margins as CSS lengths. */
export interface Trim {
  label: string;
  group: "Popular" | "Large" | "International";
  width: string;
  height: string;
  widthIn: number;
  heightIn: number;
  margins: { top: string; bottom: string; outside: string };
}

function inchTrim(w: number, h: number, group: Trim["group"], landscape = false): Trim {
  const wide = w >= 7;
  return {
    label: `${w} × ${h} in${landscape ? " (landscape)" : ""}`,
    group,
    width: `${w}in`,
    height: `${h}in`,
    widthIn: w,
    heightIn: h,
    margins: wide ? { top: "0.9in", bottom: "0.95in", outside: "0.625in" } : { top: "0.75in", bottom: "0.8in", outside: "0.5in" },
  };
}

function mmTrim(label: string, w: number, h: number, margins: Trim["margins"]): Trim {
  return { label, group: "International", width: `${w}mm`, height: `${h}mm`, widthIn: w / 25.4, heightIn: h / 25.4, margins };
}

/** Every trim by id. */
export const TRIMS: Readonly<Record<TrimId, Trim>> = {
  "5x8": inchTrim(5, 8, "Popular"),
  "5.06x7.81": inchTrim(5.06, 7.81, "Popular"),
  "5.25x8": inchTrim(5.25, 8, "Popular"),
  "5.5x8.5": inchTrim(5.5, 8.5, "Popular"),
  "6x9": inchTrim(6, 9, "Popular"),
  "6.14x9.21": inchTrim(6.14, 9.21, "Large"),
  "6.69x9.61": inchTrim(6.69, 9.61, "Large"),
  "7x10": inchTrim(7, 10, "Large"),
  "7.44x9.69": inchTrim(7.44, 9.69, "Large"),
  "7.5x9.25": inchTrim(7.5, 9.25, "Large"),
  "8x10": inchTrim(8, 10, "Large"),
  "8.25x6": inchTrim(8.25, 6, "Large", true),
  "8.25x8.25": inchTrim(8.25, 8.25, "Large"),
  "8.5x8.5": inchTrim(8.5, 8.5, "Large"),
  "8.5x11": inchTrim(8.5, 11, "Large"),
  a4: mmTrim("A4", 210, 297, { top: "25mm", bottom: "25mm", outside: "20mm" }),
  a5: mmTrim("A5", 148, 210, { top: "18mm", bottom: "20mm", outside: "13mm" }),
};

/** The default trim. */
export const DEFAULT_TRIM: TrimId = "6x9";

/** True when `id` names a trim. */
export function isTrimId(id: unknown): id is TrimId {
  return typeof id === "string" && Object.prototype.hasOwnProperty.call(TRIMS, id);
}

/** The trim of an id, the default trim for an unknown one. */
export function trimOf(id: unknown): Trim {
  return TRIMS[isTrimId(id) ? id : DEFAULT_TRIM];
}

/** A margin length in inches: millimetres converted, any other text read as inches. */
export function marginInches(length: string): number {
  const value = parseFloat(length);
  if (!Number.isFinite(value)) return 0;
  return /mm\s*$/.test(length) ? value / 25.4 : value;
}

/** The page to print: the trim plus the bleed on the outside edge and on top and bottom. */
export function trimPageSize(id: unknown, bleedIn: number): { widthIn: number; heightIn: number } {
  const t = trimOf(id);
  const b = Number.isFinite(bleedIn) && bleedIn > 0 ? bleedIn : 0;
  return { widthIn: t.widthIn + b, heightIn: t.heightIn + 2 * b };
}

/** The page count rounded up to even (sheets have two sides). */
export function evenPages(pages: number): number {
  const n = Math.max(0, Math.ceil(Number.isFinite(pages) ? pages : 0));
  return n % 2 === 0 ? n : n + 1;
}

/** The inside margin the binding needs, by page count. */
export function insideMarginFor(pages: number): number {
  const n = evenPages(pages);
  if (n <= 150) return 0.375;
  if (n <= 300) return 0.5;
  if (n <= 500) return 0.625;
  if (n <= 700) return 0.75;
  return 0.875;
}

/** The inside margin a book starts from, before its page count is known. */
export const FIRST_INSIDE_MARGIN = 0.375;

/** Paper thickness per page, in inches. */
export const PAPER_THICKNESS: Readonly<Record<"white" | "cream", number>> = { white: 0.002252, cream: 0.0025 };

/** The spine width of a book: the even page count times the paper's thickness, in inches and in millimetres (two decimals). */
export function spineWidth(pages: number, paper: "white" | "cream" | string): { inches: number; mm: number } {
  const inches = evenPages(pages) * (paper === "white" ? PAPER_THICKNESS.white : PAPER_THICKNESS.cream);
  const mm = Math.round(100 * inches * 25.4 + 0.000001) / 100;
  return { inches, mm };
}

/** The line spacings by id. */
export const LINE_SPACINGS: Readonly<Record<"tight" | "normal" | "loose", { label: string; value: number }>> = {
  tight: { label: "Tight", value: 1.3 },
  normal: { label: "Normal", value: 1.42 },
  loose: { label: "Loose", value: 1.6 },
};

/** The line height of a spacing id (normal for an unknown one). */
export function lineHeightOf(id: unknown): number {
  return id === "tight" || id === "loose" ? LINE_SPACINGS[id].value : LINE_SPACINGS.normal.value;
}

/** The most times a book is laid out again for its spine-side margin before the last count stands. */
export const MAX_MARGIN_RELAYOUTS = 4;

/**
 * The inside margin to lay a book out again at, now that a layout at `insideIn`
 * ran to `pages`; null when the margin fits the count or the re-layouts are
 * used up, so that a count on a band's edge cannot flip the book for ever.
 */
export function nextInsideMargin(pages: number, insideIn: number, relayouts: number): number | null {
  const needed = insideMarginFor(pages);
  return needed !== insideIn && relayouts < MAX_MARGIN_RELAYOUTS ? needed : null;
}
