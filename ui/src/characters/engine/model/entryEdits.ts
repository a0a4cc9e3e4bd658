// Edits of one character's entry list and bio as plain functions: a new
// entry appended, a text changed only to something non-blank, a category
// changed, an entry removed; and the bio read as text fields.

import { BIO_FIELDS, newEntryId, type ProfileEntry } from "../../model";
import type { EntryKindInfo } from "./entryKinds";

/** The list with a new entry appended; unchanged when the text is blank. */
export function withNewEntry(
  list: readonly ProfileEntry[],
  info: EntryKindInfo,
  choice: string,
  text: string,
  id = newEntryId(),
): ProfileEntry[] {
  const clean = text.trim();
  if (clean === "") return [...list];
  return [...list, { id, [info.field]: choice, text: clean }];
}

/** The list with one entry replaced by id. */
export function withEntry(list: readonly ProfileEntry[], id: unknown, edit: (e: ProfileEntry) => ProfileEntry): ProfileEntry[] {
  return list.map((e) => (e.id === id ? edit(e) : e));
}

/** The entry with a new text, or null when the trimmed text is blank or the same (the field then shows the old text). */
export function editedText(entry: ProfileEntry, text: string): ProfileEntry | null {
  const clean = text.trim();
  if (clean === "" || clean === entry.text) return null;
  return { ...entry, text: clean };
}

/** The list without one entry. */
export function withoutEntry(list: readonly ProfileEntry[], id: unknown): ProfileEntry[] {
  return list.filter((e) => e.id !== id);
}

export type Bio = Record<string, string>;

/** A stored bio as text fields; anything else reads as empty. */
export function bioOf(value: unknown): Bio {
  const out: Bio = {};
  if (value && typeof value === "object" && !Array.isArray(value)) {
    for (const [k, v] of Object.entries(value)) if (typeof v === "string") out[k] = v;
  }
  return out;
}

/** True while every bio field is blank or spaces. */
export function bioIsEmpty(bio: Bio): boolean {
  return BIO_FIELDS.every((f) => (bio[f.key] ?? "").trim() === "");
}
