// The road of prose between a card and an editor: a stored note becomes
// editor content, and editor content loses everything the editor painted on
// it before it goes back to the card (finalizeNoteHtml then adds the beat id).

import { AUTO_CONTD_ATTR, noteParagraphSource } from "./finalizeNoteHtml";
import { parseNoteFragment } from "./parseNoteFragment";
import { escapeHtml, isHtmlNote, plainTextParagraphs } from "./plainTextParagraphs";
import { removeAttributeFromTags } from "./readTagAttributes";
import { sanitizeNoteHtml } from "./sanitizeNoteHtml";

function paragraphsHtml(paragraphs: string[]): string {
  return paragraphs.map((p) => `<p>${escapeHtml(p)}</p>`).join("");
}

/** A note as editor content: HTML notes sanitised (without the beat-id span), plain text one escaped paragraph each, blank as "". */
export function noteToEditorHtml(note: string | null | undefined): string {
  const source = noteParagraphSource(note);
  if (source.html !== null) return sanitizeNoteHtml(source.html);
  return paragraphsHtml(source.text);
}

/** Text put back into an editor (a version, an import): blank as "", HTML unchanged, plain text one escaped paragraph each. */
export function noteTextToHtml(text: string | null | undefined): string {
  if (!text || text.trim() === "") return "";
  if (isHtmlNote(text)) return text;
  return paragraphsHtml(plainTextParagraphs(text));
}

function unwrap(el: Element): void {
  el.replaceWith(...el.childNodes);
}

/** Editor content without find marks, character and sense highlights, repeated-cue marks and zero-width spaces. */
export function removeEditorDecorations(html: string): string {
  const body = parseNoteFragment(html);
  if (!body) return removeAttributeFromTags(html, AUTO_CONTD_ATTR).replace(/\u200B/g, "");
  // Marks are unwrapped rather than flattened, so a marker or emphasis inside one is kept.
  for (const el of body.querySelectorAll("mark.find-hi, mark.find-hi-current, span.char-hi, span.sense-hi")) unwrap(el);
  for (const el of body.querySelectorAll(`[${AUTO_CONTD_ATTR}]`)) el.removeAttribute(AUTO_CONTD_ATTR);
  const walker = body.ownerDocument.createTreeWalker(body, 4 /* NodeFilter.SHOW_TEXT */);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.nodeValue && node.nodeValue.includes("\u200B")) node.nodeValue = node.nodeValue.replace(/\u200B/g, "");
  }
  return body.innerHTML;
}
