// The quick notes tagged to an object: those whose arc references name it
// as "ob:" and the object's id.

import type { StickyNote } from "../../model";

export function objectNoteRef(id: string): string {
  return `ob:${id}`;
}

export function notesTaggedTo(notes: readonly StickyNote[], id: string): StickyNote[] {
  const ref = objectNoteRef(id);
  return notes.filter((n) => n.arcs?.includes(ref));
}
