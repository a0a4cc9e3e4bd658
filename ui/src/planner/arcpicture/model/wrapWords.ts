// The box texts of the arc picture are wrapped by character count, not by
// measuring glyphs: the picture is drawn as text and must come out the same
// wherever it is built.

/** How many characters a box line starting at `start` in the box at `x` holds: floor((x + 189 − start) ÷ 5.5). */
export function lineLimit(x: number, start: number): number {
  return Math.floor((x + 189 - start) / 5.5);
}

/** A text's length in characters (a character outside the basic plane counts once). */
export function charCount(text: string): number {
  return Array.from(text).length;
}

/**
 * `text` as at most `maxLines` lines: words joined by single spaces while a
 * line stays within `limit` characters; a word longer than that stands alone.
 */
export function wrapWords(text: string, limit: number, maxLines: number): string[] {
  const lines: string[] = [];
  let line = "";
  for (const word of text.split(/\s+/)) {
    if (word === "") continue;
    if (line === "") line = word;
    else if (charCount(line) + 1 + charCount(word) <= limit) line += ` ${word}`;
    else {
      lines.push(line);
      line = word;
    }
  }
  if (line !== "") lines.push(line);
  return lines.slice(0, Math.max(0, maxLines));
}
