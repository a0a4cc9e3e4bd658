// What an outline reader gives and the note HTML made from its text. Imported
// text never brings markup of its own: it is escaped into p elements, and the
// result still passes the note allow-list.

import { escapeHtml } from "../../../writer/model";
import { sanitizeMadeNotes } from "../madeNotes";

/** A stacked card read from an outline. */
export interface ImportedBeat {
  title: string;
  note: string;
  prose: string;
}

/** A slot read from an outline, with its stacked cards. */
export interface ImportedChapter extends ImportedBeat {
  beats: ImportedBeat[];
}

/** An outline read: the project's name and its chapters. */
export interface ReadOutline {
  name: string;
  chapters: ImportedChapter[];
}

/** Imported text as p elements: blank-line blocks, each trimmed, its line breaks as spaces, escaped. Not yet sanitised. */
export function escapedParagraphs(text: string): string {
  return text
    .replace(/\r\n?/g, "\n")
    .split(/\n[ \t]*\n/)
    .map((part) => part.trim())
    .filter((part) => part !== "")
    .map((part) => `<p>${escapeHtml(part.replace(/\s*\n\s*/g, " "))}</p>`)
    .join("");
}

/** The note HTML of imported text, sanitised. */
export function textToNoteHtml(text: string): string {
  return sanitizeMadeNotes([escapedParagraphs(text)])[0];
}

/** A file name without its last extension, "_" as spaces, trimmed. */
export function nameFromFile(fileName: string, extensions: RegExp): string {
  const base = fileName.slice(fileName.lastIndexOf("/") + 1);
  return base.replace(extensions, "").replace(/_/g, " ").trim();
}
