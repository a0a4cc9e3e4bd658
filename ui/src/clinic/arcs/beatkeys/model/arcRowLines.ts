// How many lines a row of note cards needs, so that every card of the row
// shows its whole note without a scroll bar, within limits.

/** The text width, in pixels, of a string in the notes' 11 px sans-serif font. */
export type MeasureText = (text: string) => number;

/** The fewest and the most lines a row's cards take. */
export const ROW_LINES_MIN = 4;
export const ROW_LINES_MAX = 7;
/** The card's padding and controls beside the text, in pixels. */
const CARD_INSET = 40;

/** The lines a text wraps to at `width` pixels: words go on while they fit, a word too long breaks, each line break starts a line. */
export function wrappedLines(text: string, width: number, measure: MeasureText): number {
  const room = Math.max(1, width);
  let lines = 0;
  for (const para of text.split("\n")) {
    let line = "";
    let count = 1;
    for (const word of para.split(" ")) {
      const tryLine = line === "" ? word : `${line} ${word}`;
      if (measure(tryLine) <= room) {
        line = tryLine;
        continue;
      }
      if (line !== "") count++;
      // A word wider than the card is broken across lines, as the text area does.
      let rest = word;
      while (rest.length > 1 && measure(rest) > room) {
        let cut = rest.length - 1;
        while (cut > 1 && measure(rest.slice(0, cut)) > room) cut--;
        rest = rest.slice(cut);
        count++;
      }
      line = rest;
    }
    lines += count;
  }
  return lines;
}

/** The lines of a row: the most any of its notes wraps to at the card width less 40 px, at least 4 and at most 7. */
export function arcRowLines(notes: readonly (string | null | undefined)[], cardW: number, measure: MeasureText): number {
  let most = ROW_LINES_MIN;
  for (const n of notes) {
    if (!n) continue;
    most = Math.max(most, wrappedLines(n, cardW - CARD_INSET, measure));
    if (most >= ROW_LINES_MAX) return ROW_LINES_MAX;
  }
  return most;
}
