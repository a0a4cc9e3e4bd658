// A step's summary text: the card's synopsis, else the opening of its
// writing, cut to a length the band's hover and the map's header can show.

/** The opening is extended by the following paragraphs while it is shorter than this. */
const OPENING_MIN = 120;
/** Text up to this long is kept whole. */
export const SYNOPSIS_MAX = 600;
/** A sentence end past this position is a good place to stop. */
const SENTENCE_FLOOR = 200;

const PARAGRAPH_END = /<\/(?:p|div|h[1-6]|li)\s*>/gi;
const LINE_BREAK = /<br\s*\/?>/gi;
const BREAK_RUN = /\n[ \t\r]*(?:\n[ \t\r]*)+/g;
const CUT = "\u0000";

/** Markup as plain text: tags become spaces, "&nbsp;" a space, "&amp;" "&", runs of white space one space, trimmed. */
export function cleanText(text: string): string {
  return (
    text
      .replace(/<[^>]*>/g, " ")
      .replace(/&nbsp;/g, " ")
      .replace(/&amp;/g, "&")
      // Only runs and other white space are replaced: matching every single space is many times slower.
      .replace(/\s{2,}|[^\S ]/g, " ")
      .trim()
  );
}

/** The cleaned paragraphs of a card's writing; a single line break is a space, two or more end a paragraph. */
export function writingParagraphs(writing: string): string[] {
  const marked = writing.replace(PARAGRAPH_END, CUT).replace(LINE_BREAK, "\n").replace(BREAK_RUN, CUT);
  return marked
    .split(CUT)
    .map(cleanText)
    .filter((p) => p !== "");
}

/** The opening of a card's writing: its first paragraph, extended by the next ones while under 120 characters. */
export function openingOf(writing: string): string {
  const paragraphs = writingParagraphs(writing);
  if (paragraphs.length === 0) return "";
  let out = paragraphs[0];
  for (let i = 1; i < paragraphs.length && out.length < OPENING_MIN; i++) out += ` ${paragraphs[i]}`;
  return out;
}

/**
 * Text of up to 600 characters as it is; longer text cut to its first 600,
 * ending at the last sentence end past character 200, else at the last whole
 * word followed by "…".
 */
export function cutSynopsis(text: string): string {
  if (text.length <= SYNOPSIS_MAX) return text;
  const head = text.slice(0, SYNOPSIS_MAX);
  const stop = Math.max(head.lastIndexOf(". "), head.lastIndexOf("! "), head.lastIndexOf("? "));
  if (stop > SENTENCE_FLOOR) return head.slice(0, stop + 1);
  // The word at the cut is whole when the text goes on with a space.
  const whole = /\s/.test(text.charAt(SYNOPSIS_MAX)) ? head : head.slice(0, Math.max(0, head.search(/\s\S*$/)));
  return `${(whole === "" ? head : whole).trimEnd()}…`;
}

/** Long writing is read from its start in windows this large and growing, until the cut has what it needs. */
const FIRST_WINDOW = 1024;
/** Past the cut, what a partial entity or tag at a window's end can spoil. */
const WINDOW_MARGIN = 40;

/** Writings whose synopsis is remembered, so a timeline built again after one edit reads only the changed card. */
const REMEMBERED_MAX = 5000;
const remembered = new Map<string, string>();

/** The synopsis taken from a card's writing: its opening, cut; only as much of the writing is read as the cut needs. */
export function writingSynopsis(writing: string): string {
  const known = remembered.get(writing);
  if (known !== undefined) return known;
  const out = synopsisOfWriting(writing);
  if (remembered.size >= REMEMBERED_MAX) remembered.clear();
  remembered.set(writing, out);
  return out;
}

function synopsisOfWriting(writing: string): string {
  for (let size = FIRST_WINDOW; size < writing.length; size *= 4) {
    let part = writing.slice(0, size);
    const open = part.lastIndexOf("<");
    if (open > part.lastIndexOf(">")) part = part.slice(0, open);
    const opening = openingOf(part);
    if (opening.length > SYNOPSIS_MAX + WINDOW_MARGIN) return cutSynopsis(opening);
  }
  return cutSynopsis(openingOf(writing));
}

/** A step's synopsis and whether it came from the writing, from its cards' synopses and writing in order. */
export function stepSynopsis<C>(
  cards: readonly C[],
  synopsisOf: (card: C) => string,
  writingOf: (card: C) => string,
): { synopsis: string; opening: boolean } {
  for (const c of cards) {
    const raw = synopsisOf(c);
    const s = raw === "" ? "" : cleanText(raw);
    if (s !== "") return { synopsis: cutSynopsis(s), opening: false };
  }
  for (const c of cards) {
    const raw = writingOf(c);
    const s = raw === "" ? "" : writingSynopsis(raw);
    if (s !== "") return { synopsis: s, opening: true };
  }
  return { synopsis: "", opening: false };
}
