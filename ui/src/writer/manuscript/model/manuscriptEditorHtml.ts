// What a beat's editable block starts from: an HTML note sanitised without
// its beat-id span, a plain-text note one paragraph per line.

import { stripBeatIdMarker } from "../../model/finalizeNoteHtml";
import { escapeHtml, isHtmlNote, stripZeroWidth } from "../../model/plainTextParagraphs";
import { sanitizeNoteHtml } from "../../model/sanitizeNoteHtml";

/** The editor content of a note: HTML sanitised, plain text one escaped `p` per line with an empty line as a `br`. */
export function manuscriptEditorHtml(note: string | null | undefined): string {
  if (!note || note.trim() === "") return "";
  if (isHtmlNote(note)) return sanitizeNoteHtml(stripBeatIdMarker(note));
  return stripZeroWidth(note)
    .replace(/\r\n?/g, "\n")
    .split("\n")
    .map((line) => (line.trim() === "" ? "<p><br></p>" : `<p>${escapeHtml(line)}</p>`))
    .join("");
}
