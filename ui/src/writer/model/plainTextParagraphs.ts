// Plain-text prose: notes written before the editor kept HTML, and imported
// text. Hard-wrapped text (e-mail, old text files) is told apart from text
// that breaks its lines on purpose (poems, lists).

const ZERO_WIDTH = /\u200B|\u200C|\u200D|\uFEFF/g;

/** Lines this long or longer (trimmed) mean the text is not hard-wrapped. */
const MAX_WRAPPED_LINE = 120;
/** Median length a wrapped block's inner lines reach at least. */
const MIN_WRAP_MEDIAN = 50;

/** True when a note is an HTML fragment rather than plain text. */
export function isHtmlNote(note: string | null | undefined): boolean {
  if (!note) return false;
  return note.trimStart().startsWith("<") || note.includes("</") || /<br/i.test(note);
}

/** `text` without the zero-width characters U+200B, U+200C, U+200D and U+FEFF. */
export function stripZeroWidth(text: string): string {
  return text.replace(ZERO_WIDTH, "");
}

const ESCAPES: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&apos;" };

/** `text` safe to stand as HTML text or a quoted attribute value. */
export function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => ESCAPES[c]);
}

function isBlankLine(line: string): boolean {
  return /^[ \t]*$/.test(line);
}

/** The blocks of `lines` between blank lines, each a list of its lines. */
function blocksOf(lines: string[]): string[][] {
  const blocks: string[][] = [];
  let current: string[] = [];
  for (const line of lines) {
    if (isBlankLine(line)) {
      if (current.length) blocks.push(current);
      current = [];
    } else {
      current.push(line);
    }
  }
  if (current.length) blocks.push(current);
  return blocks;
}

function isHardWrapped(text: string, lines: string[]): boolean {
  if (!/\n[ \t]*\n/.test(text)) return false;
  if (lines.some((l) => l.trim().length > MAX_WRAPPED_LINE)) return false;
  const inner: number[] = [];
  for (const block of blocksOf(lines)) {
    for (const line of block.slice(0, -1)) {
      const len = line.trim().length;
      if (len > 0) inner.push(len);
    }
  }
  if (inner.length === 0) return true;
  inner.sort((a, b) => a - b);
  return inner[Math.floor(inner.length / 2)] >= MIN_WRAP_MEDIAN;
}

/** The paragraphs of plain text: one per blank-line block when hard-wrapped, else one per line; trimmed, empty ones dropped. */
export function plainTextParagraphs(text: string | null | undefined): string[] {
  if (!text) return [];
  const normal = text.replace(/\r\n?/g, "\n");
  const lines = normal.split("\n");
  const paragraphs = isHardWrapped(normal, lines)
    ? blocksOf(lines).map((block) =>
        block
          .map((l) => l.trim())
          .filter(Boolean)
          .join(" "),
      )
    : lines;
  return paragraphs.map((p) => p.trim()).filter((p) => p.length > 0);
}
