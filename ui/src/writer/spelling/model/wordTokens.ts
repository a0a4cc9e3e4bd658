// Word tokens: runs of letters and apostrophes inside one text node. The
// apostrophes at either end are dropped and curly ones straightened, so the
// checker sees "don't" however it was typed.

export interface TextToken {
  /** The word as the checker sees it. */
  word: string;
  /** Offset of its first letter in the text. */
  offset: number;
}

export interface WordToken extends TextToken {
  node: Text;
}

const RUN = /[\p{L}\p{M}'\u2018\u2019]+/gu;
const EDGE_APOSTROPHES = /^['\u2018\u2019]+|['\u2018\u2019]+$/g;
const CURLY = /[\u2018\u2019]/g;
const LETTER = /\p{L}/gu;

/** The tokens of one text; those of fewer than two letters are left out. */
export function textTokens(text: string): TextToken[] {
  const out: TextToken[] = [];
  for (const m of text.matchAll(RUN)) {
    const run = m[0];
    const lead = run.length - run.replace(/^['\u2018\u2019]+/, "").length;
    const word = run.replace(EDGE_APOSTROPHES, "").replace(CURLY, "'");
    if ((word.match(LETTER)?.length ?? 0) < 2) continue;
    out.push({ word, offset: m.index + lead });
  }
  return out;
}

/** The tokens of every text node under an element, in document order. */
export function wordTokens(element: Node): WordToken[] {
  const out: WordToken[] = [];
  const doc = element.ownerDocument ?? (element as Document);
  const walker = doc.createTreeWalker(element, 4 /* NodeFilter.SHOW_TEXT */);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    const node = n as Text;
    for (const t of textTokens(node.data)) out.push({ ...t, node });
  }
  return out;
}
