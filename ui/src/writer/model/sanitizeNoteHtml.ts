// Prose reaches the page from project files, collaborators' copies and the
// clipboard, so every note is cut down to the markup the editors themselves
// write before it is shown: the elements below, a few attributes, the
// classes of scene breaks, script paragraphs, markers and gaps, links on
// web and mail addresses only, and inline styles that can neither run code
// nor fetch anything. Unknown elements give way to their children.

import DOMPurify, { type Config, type DOMPurify as Purifier } from "dompurify";
import { escapeHtml, isHtmlNote } from "./plainTextParagraphs";
import { purifierWindow } from "./parseNoteFragment";

/** The elements a stored note may hold. */
export const NOTE_ELEMENTS: readonly string[] = [
  "p",
  "div",
  "h1",
  "h2",
  "h3",
  "h4",
  "h5",
  "h6",
  "strong",
  "b",
  "em",
  "i",
  "u",
  "s",
  "mark",
  "span",
  "a",
  "ul",
  "ol",
  "li",
  "blockquote",
  "hr",
  "br",
];

/** The attributes a stored note may hold, besides every data- attribute. */
export const NOTE_ATTRIBUTES: readonly string[] = ["class", "style", "href", "target", "rel", "title", "contenteditable"];

/** The classes a stored note may carry; "bm-" plus a marker type is allowed as well. */
export const NOTE_CLASSES: readonly string[] = [
  "bw-scene-break",
  "s-slug",
  "s-action",
  "s-char",
  "s-dial",
  "s-paren",
  "s-trans",
  "beat-marker",
  "bw-gap",
  "bw-gap-filled",
  // Editor decorations: taken out before storing, harmless if one slipped through.
  "find-hi",
  "find-hi-current",
  "char-hi",
  "sense-hi",
];

const CLASS_SET = new Set(NOTE_CLASSES);
const MARKER_TYPE_CLASS = /^bm-[a-z0-9_-]{1,40}$/i;

/** Links may go to the web or to mail; addresses without a scheme (#part, relative) stay. */
const SAFE_URI = /^(?:(?:https?|mailto):|[^a-z]|[a-z+.-]+(?:[^a-z+.\-:]|$))/i;

/** CSS functions an inline style may use: colours and arithmetic, nothing that loads or runs. */
const SAFE_CSS_FUNCTIONS = new Set(["rgb", "rgba", "hsl", "hsla", "calc", "var"]);
/** Properties that would let a note leave its own box and cover the window, or bind code. */
const UNSAFE_CSS_PROPERTIES = new Set(["position", "behavior", "-moz-binding", "-webkit-binding"]);

/** The declarations of an inline style, split at semicolons outside quotes and brackets. */
export function splitStyleDeclarations(style: string): string[] {
  const out: string[] = [];
  let depth = 0;
  let quote = "";
  let start = 0;
  for (let i = 0; i < style.length; i++) {
    const c = style[i];
    if (quote) {
      if (c === "\\") i++;
      else if (c === quote) quote = "";
    } else if (c === '"' || c === "'") quote = c;
    else if (c === "(") depth++;
    else if (c === ")") depth = Math.max(0, depth - 1);
    else if (c === ";" && depth === 0) {
      out.push(style.slice(start, i));
      start = i + 1;
    }
  }
  out.push(style.slice(start));
  return out.map((d) => d.trim()).filter(Boolean);
}

function isSafeDeclaration(declaration: string): boolean {
  const colon = declaration.indexOf(":");
  if (colon <= 0) return false;
  const property = declaration.slice(0, colon).trim().toLowerCase();
  const value = declaration.slice(colon + 1).toLowerCase();
  if (!/^-{0,2}[a-z][a-z0-9-]*$/.test(property) || UNSAFE_CSS_PROPERTIES.has(property)) return false;
  // Escapes, comments, at-rules and script or data schemes can all hide a fetch or a script.
  if (/[\\@<>]|\/\*|javascript|vbscript|data:/.test(value)) return false;
  // Every "(" must open one of the safe functions; read the name backwards from it.
  for (let open = value.indexOf("("); open !== -1; open = value.indexOf("(", open + 1)) {
    let end = open;
    while (end > 0 && /\s/.test(value[end - 1])) end--;
    let start = end;
    while (start > 0 && /[a-z-]/.test(value[start - 1])) start--;
    if (!SAFE_CSS_FUNCTIONS.has(value.slice(start, end))) return false;
  }
  return true;
}

/** An inline style without the declarations that could fetch or run anything; unchanged (as written) when all are safe. */
export function cleanNoteStyle(style: string): string {
  const declarations = splitStyleDeclarations(style);
  const kept = declarations.filter(isSafeDeclaration);
  if (kept.length === declarations.length) return style.trim();
  return kept.join("; ");
}

/** The class attribute cut to the note's own classes (empty when none is left). */
export function cleanNoteClass(value: string): string {
  const tokens = value.split(/\s+/).filter(Boolean);
  const kept = tokens.filter((t) => CLASS_SET.has(t) || MARKER_TYPE_CLASS.test(t));
  return kept.length === tokens.length ? value : kept.join(" ");
}

const BASE_CONFIG: Config = {
  ALLOWED_TAGS: [...NOTE_ELEMENTS],
  ALLOWED_ATTR: [...NOTE_ATTRIBUTES],
  ALLOW_DATA_ATTR: true,
  ALLOW_ARIA_ATTR: false,
  ALLOWED_URI_REGEXP: SAFE_URI,
  KEEP_CONTENT: true,
};

let purifier: Purifier | null = null;

function notePurifier(): Purifier | null {
  if (purifier) return purifier;
  const win = purifierWindow();
  if (!win) return null;
  const p = DOMPurify(win);
  if (!p.isSupported) return null;
  p.addHook("uponSanitizeAttribute", (_node, data) => {
    if (data.attrName === "style") {
      data.attrValue = cleanNoteStyle(data.attrValue);
    } else if (data.attrName === "class") {
      data.attrValue = cleanNoteClass(data.attrValue);
    } else if (data.attrName === "contenteditable") {
      // Only gaps use it, to stay uneditable; a note must not make itself editable elsewhere.
      if (data.attrValue !== "false") data.keepAttr = false;
      return;
    } else {
      return;
    }
    if (data.attrValue.trim() === "") data.keepAttr = false;
  });
  purifier = p;
  return p;
}

/** Which markup survives besides the elements: comments for stored notes, none for a paste. */
export enum NoteComments {
  Keep = 0,
  Drop = 1,
}

/**
 * `html` cut down to the note allow-list. Without a parser the markup cannot
 * be checked, so only its text survives (tags removed, then escaped).
 */
export function purifyNoteMarkup(html: string, comments: NoteComments = NoteComments.Keep): string {
  const p = notePurifier();
  if (!p) return escapeHtml(html.replace(/<[^>]*>?/g, ""));
  const config: Config = comments === NoteComments.Keep ? { ...BASE_CONFIG, ADD_TAGS: ["#comment"] } : BASE_CONFIG;
  return p.sanitize(html, config) as string;
}

/** The note as it may be shown and edited: HTML notes cut to the allow-list, plain text and blank notes as they are. */
export function sanitizeNoteHtml(note: string): string {
  if (!isHtmlNote(note)) return note;
  return purifyNoteMarkup(note, NoteComments.Keep);
}
