// Most notes of a project file are exactly what this application wrote:
// paragraphs, emphasis, headings and the hidden beat-id span, with the
// note's own classes and data attributes. Such markup holds nothing a
// sanitiser would remove, so opening a long novel need not parse every note
// again. Only markup made of these pieces alone passes; anything else (any
// other element or attribute, a comment, a quote in the wrong place, a bare
// ampersand or another character reference) goes through the full sanitiser.

import { NOTE_CLASSES } from "../../../writer/model";

const CLASS_SET = new Set(NOTE_CLASSES);
const MARKER_TYPE_CLASS = /^bm-[a-z0-9_-]{1,40}$/i;

const ELEMENTS = "p|div|h[1-6]|strong|b|em|i|u|s|mark|span|ul|ol|li|blockquote";
const TOKEN = new RegExp(
  [
    "([^<&]+)", // text
    // The character references the page writes back as they are; any other one is rewritten by the parser.
    "(&(?:amp|lt|gt|nbsp);)",
    `(<(${ELEMENTS})((?: [a-z][a-z0-9-]*="[^"<>&]*")*)>)`, // an opening tag with quoted attributes
    `(</(?:${ELEMENTS})>)`, // a closing tag
    "(<(?:br|hr)>)", // a void element
  ].join("|"),
  "y",
);
const ATTRIBUTE = / ([a-z][a-z0-9-]*)="([^"]*)"/g;

function cleanClass(value: string): boolean {
  const tokens = value.split(" ").filter(Boolean);
  return tokens.length > 0 && tokens.every((t) => CLASS_SET.has(t) || MARKER_TYPE_CLASS.test(t));
}

function cleanAttributes(text: string): boolean {
  for (const [, name, value] of text.matchAll(ATTRIBUTE)) {
    if (name === "class") {
      if (!cleanClass(value)) return false;
    } else if (name === "style") {
      if (value !== "display:none" && value !== "display: none") return false;
    } else if (!name.startsWith("data-")) {
      return false;
    }
  }
  return true;
}

/** True when the note is made only of the markup this application writes, which the sanitiser leaves as it is. */
export function isCleanNoteMarkup(html: string): boolean {
  TOKEN.lastIndex = 0;
  while (TOKEN.lastIndex < html.length) {
    const m = TOKEN.exec(html);
    if (!m) return false;
    if (m[3] !== undefined && m[5] !== "" && !cleanAttributes(m[5])) return false;
  }
  return true;
}
