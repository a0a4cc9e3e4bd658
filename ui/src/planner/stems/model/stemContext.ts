// The writing around a stem in its beat's prose, for the "In context" card:
// the prose as text (a line break for BR and after each block), split at the
// stem's marker, or else where the stem's words stand in it.

import { MARKER_CLASS, MARKER_TARGET_ATTR } from "../../../writer/model";

export interface StemContext {
  before: string;
  line: string;
  after: string;
}

const BLOCKS = new Set(["P", "DIV", "LI", "H1", "H2", "H3", "H4", "H5", "H6", "BLOCKQUOTE"]);
const START = "\u0001";
const END = "\u0002";

function textOf(node: Node, out: string[]): void {
  if (node.nodeType === 3) {
    out.push((node.textContent ?? "").replace(/\u00a0/g, " "));
    return;
  }
  if (node.nodeType !== 1) return;
  const el = node as Element;
  if (el.tagName === "BR") {
    out.push("\n");
    return;
  }
  for (const child of el.childNodes) textOf(child, out);
  if (BLOCKS.has(el.tagName)) out.push("\n");
}

/** The stem's words as a pattern: apostrophes optional inside words, any marks between them, any case. */
export function stemWordsPattern(text: string): RegExp | null {
  const words = text
    .toLowerCase()
    .replace(/['’‘]/g, "")
    .split(/[^\p{L}\p{N}]+/u)
    .filter((w) => w !== "");
  if (words.length === 0) return null;
  const word = (w: string) => [...w].map((c) => c.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("['’‘]?");
  return new RegExp(words.map(word).join("[^\\p{L}\\p{N}]+"), "iu");
}

/** The text before the stem, the stem's own text and the text after it; null when the prose does not hold it. */
export function stemContext(prose: string | null, stemId: string, stemText: string): StemContext | null {
  if (!prose || typeof DOMParser === "undefined") return null;
  const body = new DOMParser().parseFromString(prose, "text/html").body;
  const marker = [...body.querySelectorAll(`span.${MARKER_CLASS}`)].find((el) => el.getAttribute(MARKER_TARGET_ATTR) === stemId);
  if (marker) marker.replaceWith(START, ...marker.childNodes, END);
  const parts: string[] = [];
  textOf(body, parts);
  const text = parts.join("").replace(/\n+$/, "");
  const a = text.indexOf(START);
  const b = text.indexOf(END);
  if (a >= 0 && b > a) return { before: text.slice(0, a), line: text.slice(a + 1, b), after: text.slice(b + 1) };
  const pattern = stemWordsPattern(stemText);
  const m = pattern?.exec(text);
  if (!m) return null;
  // The closing marks after the last word (a full stop, a closing quote) belong to the line.
  const end = m.index + m[0].length;
  const marks = /^[^\s\p{L}\p{N}]*/u.exec(text.slice(end))?.[0] ?? "";
  return { before: text.slice(0, m.index), line: text.slice(m.index, end + marks.length), after: text.slice(end + marks.length) };
}
