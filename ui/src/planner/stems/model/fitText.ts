// Setting a line as large as it fits a box: words wrapped greedily at a size,
// and the largest whole size (found by halving) at which every word fits the
// width and all the lines fit the height.

/** The width of a text set at a size, in the same units as the box. */
export type Measure = (text: string, size: number) => number;

/** The text wrapped into lines no wider than `width` (a word wider than the box stands on its own line); paragraph breaks kept. */
export function wrapLines(text: string, size: number, width: number, measure: Measure): string[] {
  const lines: string[] = [];
  for (const paragraph of text.split(/\r?\n/)) {
    const words = paragraph.split(/\s+/).filter((w) => w !== "");
    if (words.length === 0) {
      lines.push("");
      continue;
    }
    let line = words[0];
    for (const word of words.slice(1)) {
      const next = `${line} ${word}`;
      if (measure(next, size) <= width) line = next;
      else {
        lines.push(line);
        line = word;
      }
    }
    lines.push(line);
  }
  return lines;
}

export interface FitBox {
  width: number;
  height: number;
  /** Line height as a share of the size. */
  lineHeight: number;
  min: number;
  max: number;
}

/** True when the text set at `size` fits the box: each word within the width, the lines within the height. */
export function fitsAt(text: string, size: number, box: FitBox, measure: Measure): boolean {
  const words = text.split(/\s+/).filter((w) => w !== "");
  if (words.some((w) => measure(w, size) > box.width)) return false;
  return wrapLines(text, size, box.width, measure).length * size * box.lineHeight <= box.height;
}

/** The largest whole size from `min` to `max` at which the text fits; `min` when none does. */
export function fitFontSize(text: string, box: FitBox, measure: Measure): number {
  let lo = Math.ceil(box.min);
  let hi = Math.floor(box.max);
  if (hi < lo) return lo;
  if (!fitsAt(text, lo, box, measure)) return lo;
  while (lo < hi) {
    const mid = Math.ceil((lo + hi) / 2);
    if (fitsAt(text, mid, box, measure)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

/** A text cut to fit a width, ending with "…" when it had to be cut. */
export function ellipsise(text: string, size: number, width: number, measure: Measure): string {
  if (measure(text, size) <= width) return text;
  let lo = 0;
  let hi = text.length;
  while (lo < hi) {
    const mid = Math.ceil((lo + hi) / 2);
    if (measure(`${text.slice(0, mid).trimEnd()}…`, size) <= width) lo = mid;
    else hi = mid - 1;
  }
  return `${text.slice(0, lo).trimEnd()}…`;
}
