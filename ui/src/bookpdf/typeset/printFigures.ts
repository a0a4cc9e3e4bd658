// The figures a print-on-demand paperback is submitted with, worked out from
// the trim, the bleed, the paper and the page count the preview reports:
// page size, pages, spine width, and the margins, each with the note that
// says where it comes from.

import { evenPages, marginInches, PAPER_THICKNESS, spineWidth, trimOf, trimPageSize } from "./bookMeasures";

/** What the print figures are worked out from. */
export interface PrintSpecInput {
  /** The preview has finished its layout; until then no figure is known. */
  done: boolean;
  pages: number;
  insideIn: number;
  bleed: boolean;
  trim: string;
  paper: "white" | "cream" | string;
}

/** One row: its label, its figure ("…" while unknown) and its note. */
export interface PrintSpecRow {
  label: string;
  value: string;
  note: string;
}

/** The bleed added to the outside edge, top and bottom when it is on, in inches. */
const BLEED_IN = 0.125;

/** The spine-side margin's bands: up to `limit` pages, `inches`; the last band is open above 700 pages. */
const BANDS: readonly { limit: number; inches: number }[] = [
  { limit: 150, inches: 0.375 },
  { limit: 300, inches: 0.5 },
  { limit: 500, inches: 0.625 },
  { limit: 700, inches: 0.75 },
  { limit: 828, inches: 0.875 },
];

/** The fewest pages a paperback may have, and the fewest that allow text on the spine. */
const MIN_PAGES = 24;
const SPINE_TEXT_PAGES = 79;

/** Inches to three decimals without trailing zeros, then " in". */
export function inchText(inches: number): string {
  return `${Number(inches.toFixed(3))} in`;
}

/** Millimetres of `inches` to one decimal, then " mm". */
export function mmText(inches: number): string {
  return `${(25.4 * inches).toFixed(1)} mm`;
}

function bandOf(pages: number): number {
  const r = evenPages(pages);
  const k = BANDS.findIndex((b) => r <= b.limit);
  return k < 0 ? BANDS.length - 1 : k;
}

/** The footer under the figures. */
export const PRINT_SPEC_FOOTER =
  "Figures from Amazon KDP’s Paperback Submission Guidelines and “Set Trim Size, Bleed, and Margins”, checked November 2026. Upload this PDF as your interior. The cover is a separate file: KDP’s cover calculator gives its full size from this page count, size and paper.";

/** The rows of the print figures panel. */
export function printSpecRows(input: PrintSpecInput): PrintSpecRow[] {
  const t = trimOf(input.trim);
  const known = input.done && input.pages > 0;
  const p = Math.max(0, Math.round(input.pages));
  const r = evenPages(p);
  const g = input.bleed ? BLEED_IN : 0;
  const value = (text: string) => (known ? text : "…");

  const size = trimPageSize(input.trim, g);
  const pageSize: PrintSpecRow = input.bleed
    ? {
        label: "Page size",
        value: value(`${inchText(size.widthIn)} × ${inchText(size.heightIn)}`),
        note: `The ${t.label} trim with bleed: KDP asks for 0.125 in more width and 0.25 in more height, so the outside edge, top and bottom can be trimmed off.`,
      }
    : {
        label: "Page size",
        value: value(t.label),
        note: `${t.label} (${mmText(t.widthIn)} × ${mmText(t.heightIn)}) is one of KDP’s standard paperback trims. Every page of the PDF is exactly this size.`,
      };

  const pagesRow: PrintSpecRow = {
    label: "Pages",
    value: value(p % 2 === 1 ? `${p}, printed as ${r}` : String(p)),
    note: `Counted from the layout above, title page and blank pages included. KDP prints an even number of pages${known && p < MIN_PAGES ? `, and needs at least ${MIN_PAGES}` : ""}.`,
  };

  const white = input.paper === "white";
  const spine = spineWidth(p, white ? "white" : "cream");
  const spineRow: PrintSpecRow = {
    label: "Spine width",
    value: value(`${inchText(spine.inches)} (${spine.mm.toFixed(2)} mm)`),
    note: known
      ? `${r} pages × ${white ? PAPER_THICKNESS.white : PAPER_THICKNESS.cream} in, the thickness KDP gives for ${white ? "white" : "cream"} paper. ` +
        (r >= SPINE_TEXT_PAGES
          ? `Thick enough for spine text, which KDP allows from ${SPINE_TEXT_PAGES} pages.`
          : `Too thin for spine text: KDP allows it from ${SPINE_TEXT_PAGES} pages.`) +
        " Give this width to whoever designs the cover."
      : "",
  };

  const k = bandOf(p);
  const band = BANDS[k];
  const lower = k === 0 ? MIN_PAGES : BANDS[k - 1].limit + 1;
  const last = k === BANDS.length - 1;
  const insideRow: PrintSpecRow = {
    label: "Spine-side margin",
    value: value(`${inchText(input.insideIn)} (${mmText(input.insideIn)})`),
    note: known
      ? `KDP’s minimum for a book of ${lower} to ${band.limit} pages.` +
        (last
          ? ""
          : ` From ${band.limit + 1} pages it is ${inchText(BANDS[k + 1].inches)}, and the book is laid out again if it grows past that.`) +
        " A thicker book needs more room for the curve into the spine."
      : "",
  };

  const margins = [t.margins.outside, t.margins.top, t.margins.bottom].map((m) => inchText(marginInches(m) + g));
  const marginRow: PrintSpecRow = {
    label: "Outside, top, bottom",
    value: value(margins.join(" · ")),
    note: `KDP asks for at least ${input.bleed ? "0.375 in when a book has bleed" : "0.25 in"}; these leave room to spare.`,
  };

  return [pageSize, pagesRow, spineRow, insideRow, marginRow];
}
