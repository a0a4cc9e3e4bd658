// Notes the importers make from escaped text, through the note allow-list.

import { sanitizeNoteHtml } from "../../writer/model";

/**
 * Made notes through the note allow-list. Each is a run of whole elements, so
 * when one pass over them all changes nothing, no note needed changing;
 * otherwise each goes through on its own.
 */
export function sanitizeMadeNotes(notes: readonly string[]): string[] {
  const joined = notes.join("");
  if (joined === "" || sanitizeNoteHtml(joined) === joined) return [...notes];
  return notes.map((n) => (n === "" ? "" : sanitizeNoteHtml(n)));
}
