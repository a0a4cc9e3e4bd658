// The notes tagged with a location, stems left out: open ones first, newest first.

import { isStem, type StickyNote } from "../../../planner/model";

export function placeNotes(notes: readonly StickyNote[], name: string): StickyNote[] {
  return notes
    .filter((n) => !isStem(n) && (n.locations ?? []).includes(name))
    .sort((a, b) => Number(a.done) - Number(b.done) || b.createdAt - a.createdAt);
}

/** One line of a note for the list: white space collapsed, cut at 90 characters. */
export function notePreview(text: string): string {
  const one = text.replace(/\s+/g, " ").trim();
  return one.length > 90 ? `${one.slice(0, 90)}…` : one;
}
