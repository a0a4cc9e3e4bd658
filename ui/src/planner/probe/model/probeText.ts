// The plain texts Probe searches and shows: note HTML read as text, and the
// short excerpts of a match.

const NAMED: Readonly<Record<string, string>> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", nbsp: " " };

// A block's end and a line break leave a space, so words of two paragraphs never run together.
const BLOCK_END = /<\/(p|div|h[1-6]|li|ul|ol|blockquote|pre|tr|td|th|section|article)\s*>|<br\s*\/?>/gi;

/** Note HTML (or older plain text) as text: tags gone, a space after each block end and line break, character references read. */
export function noteText(html: string): string {
  if (!html.includes("<") && !html.includes("&")) return html;
  return html
    .replace(BLOCK_END, " ")
    .replace(/<[^>]*>/g, "")
    .replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (whole, ref: string) => {
      if (ref[0] !== "#") return NAMED[ref.toLowerCase()] ?? whole;
      const code = ref[1] === "x" || ref[1] === "X" ? parseInt(ref.slice(2), 16) : parseInt(ref.slice(1), 10);
      return Number.isFinite(code) && code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : whole;
    })
    .trim();
}

/** `text` cut to `max` characters with "…" when longer. */
export function cutText(text: string, max: number): string {
  return text.length > max ? `${text.slice(0, max)}…` : text;
}

/**
 * The excerpt around the first match of `query` (already lower-cased) in
 * `text`, whose lower-cased form is `lower`: 20 characters before the match
 * to 40 after its end, "…" where cut. A text without the match is cut to 60.
 */
export function snippetAt(text: string, lower: string, query: string): string {
  const at = lower.indexOf(query);
  if (at < 0) return cutText(text, 60);
  const from = Math.max(0, at - 20);
  const to = Math.min(text.length, at + query.length + 40);
  return `${from > 0 ? "…" : ""}${text.slice(from, to)}${to < text.length ? "…" : ""}`;
}
