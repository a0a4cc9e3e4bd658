// The beat id travels inside the prose as a hidden first span, so drafts,
// takes and compiled bookmarks keep finding the beat wherever the card moves.
// These helpers are text-only: they run on every stored note, parser or not.

import { isSafeId } from "../../kit/ids";
import { isHtmlNote, plainTextParagraphs, stripZeroWidth } from "./plainTextParagraphs";
import { ATTRS_SOURCE, readTagAttributes, removeAttributeFromTags, replaceMarkup } from "./readTagAttributes";

/** The attribute of the hidden span that carries the beat id. */
export const BEAT_ID_ATTR = "data-beat-id";

/** The attribute the screenplay editor puts on repeated cues; never stored. */
export const AUTO_CONTD_ATTR = "data-auto-contd";

const BEAT_ID_CHARS = /^[A-Za-z0-9-]+$/;

// An empty span (white space only inside); the callers look for data-beat-id among its attributes.
const EMPTY_SPAN_SOURCE = String.raw`<span(${ATTRS_SOURCE})\s*>\s*</span\s*>`;

function emptySpans(): RegExp {
  return new RegExp(EMPTY_SPAN_SOURCE, "gi");
}

/** True when `id` can stand as a beat id: letters, digits and hyphens, and a safe id. */
export function isBeatId(id: unknown): id is string {
  return isSafeId(id) && BEAT_ID_CHARS.test(id);
}

function randomBase36(count: number): string {
  let out = "";
  while (out.length < count) out += Math.random().toString(36).slice(2);
  return out.slice(0, count);
}

/** A new beat id: a random UUID, or "b-", the time in milliseconds, "-" and 8 base-36 characters where no UUID source exists. */
export function mintBeatId(now: number = Date.now()): string {
  const c = (globalThis as { crypto?: { randomUUID?: () => string } }).crypto;
  if (c && typeof c.randomUUID === "function") {
    try {
      return c.randomUUID();
    } catch {
      // randomUUID needs a secure context; fall through to the device-made form.
    }
  }
  return `b-${now}-${randomBase36(8)}`;
}

/** The beat id of the first beat-id span whose id is well formed, or null. */
export function extractBeatId(note: string | null | undefined): string | null {
  if (!note || !note.includes(BEAT_ID_ATTR)) return null;
  for (const m of note.matchAll(emptySpans())) {
    const attr = readTagAttributes(m[1]).find((a) => a.name === BEAT_ID_ATTR);
    if (attr && isBeatId(attr.value)) return attr.value;
  }
  return null;
}

/** `note` without any beat-id span, well formed or not. */
export function stripBeatIdMarker(note: string): string {
  if (!note.includes(BEAT_ID_ATTR)) return note;
  return note.replace(emptySpans(), (span: string, attrText: string) =>
    readTagAttributes(attrText).some((a) => a.name === BEAT_ID_ATTR) ? "" : span,
  );
}

/** The hidden span that carries `beatId`, in its one stored form. */
export function beatIdSpan(beatId: string): string {
  return `<span ${BEAT_ID_ATTR}="${beatId}" style="display:none"></span>`;
}

/** True when `note`, without its beat-id span and tags and with "&nbsp;" read as a space, has anything but white space. */
export function noteHasText(note: string | null | undefined): boolean {
  if (!note) return false;
  const text = replaceMarkup(stripBeatIdMarker(note), "").replace(/&nbsp;/gi, " ");
  return text.trim().length > 0;
}

/** Which beat id an editor works with for `note`: its own when it carries a good one, else a fresh one. */
export function openingBeatId(note: string | null | undefined, mint: () => string = mintBeatId): { beatId: string; hadId: boolean } {
  const own = extractBeatId(note);
  return own ? { beatId: own, hadId: true } : { beatId: mint(), hadId: false };
}

/**
 * The stored form of editor content: every beat-id span and repeated-cue mark
 * removed, then the beat id in front when the beat has (or must keep) one.
 * A malformed `beatId` is replaced by a fresh one, since it would be written into markup.
 */
export function finalizeNoteHtml(html: string, beatId?: string | null, keepId = false): string {
  const content = removeAttributeFromTags(stripBeatIdMarker(html), AUTO_CONTD_ATTR);
  if (!beatId) return content;
  if (!(keepId || replaceMarkup(content, "").trim() !== "" || content.includes("beat-marker"))) return content;
  const id = isBeatId(beatId) ? beatId : mintBeatId();
  return beatIdSpan(id) + content;
}

/** Where an editor or a reader takes a note's paragraphs from. */
export interface NoteParagraphSource {
  /** The HTML without its beat-id span, for an HTML note; else null. */
  html: string | null;
  /** The paragraphs of a plain-text note; else empty. */
  text: string[];
}

/** The paragraph source of `note`: its HTML for an HTML note, its paragraphs for plain text, nothing for a blank one. */
export function noteParagraphSource(note: string | null | undefined): NoteParagraphSource {
  if (!note || note.trim() === "") return { html: null, text: [] };
  if (isHtmlNote(note)) return { html: stripBeatIdMarker(note), text: [] };
  return { html: null, text: plainTextParagraphs(stripZeroWidth(note)) };
}
