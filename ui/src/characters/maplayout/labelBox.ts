// The size of a line's label and the room its moments need.

const LINE_CHARS = 21;
const LAST_LINE_CHARS = 24;

/** A label's text broken into at most three lines; the third holds the rest, cut to 24 characters. */
export function labelLines(text: string): string[] {
  const words = text.split(/\s+/).filter((w) => w !== "");
  const lines: string[] = [];
  let line = "";
  for (let i = 0; i < words.length; i++) {
    const word = words[i];
    if (line === "") line = word;
    else if (line.length + 1 + word.length <= LINE_CHARS) line += ` ${word}`;
    else {
      lines.push(line);
      if (lines.length === 2) {
        lines.push(words.slice(i).join(" ").slice(0, LAST_LINE_CHARS));
        return lines;
      }
      line = word;
    }
  }
  lines.push(line);
  return lines;
}

/** Width and height of a label's box. */
export function labelSize(text: string): { w: number; h: number; lines: string[] } {
  const lines = labelLines(text);
  const longest = Math.max(...lines.map((l) => l.length));
  return { w: Math.max(44, 6.9 * longest + 18), h: 15 * lines.length + 8, lines };
}

/** The length of line that `n` moments need. */
export function momentRoom(n: number): number {
  return (n + 1) * 16 + 24;
}
