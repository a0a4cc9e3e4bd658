// Which of the board's notes belong to the beat open in the editor, how the
// panel's tabs list and count them, and the changes the panel makes to the
// board's list: a new note for a tab, a reorder that leaves every other note
// where it was, and gap notes marked done or not.

import { makeBeatNote, noteArea, type NoteArea, type StickyNote } from "../../../planner/model";

/** The card open in the editor: its board, slot, stack position (null for the slot's own card) and uid. */
export interface BeatPlace {
  boardId: string;
  slot: number;
  stack: number | null;
  cardUid: string | null;
}

/**
 * True when a note belongs to the beat: it is on no board or on the beat's,
 * and, for a stacked card, it carries the card's uid, or no uid and the same
 * slot and stack position; for the slot's own card, the same slot and no
 * stack position (a stacked card's note is not the slot card's).
 */
export function noteBelongsToBeat(note: StickyNote, beat: BeatPlace): boolean {
  if (note.boardId !== null && note.boardId !== undefined && note.boardId !== beat.boardId) return false;
  if (beat.stack !== null) {
    if (note.cardUid) return beat.cardUid !== null && note.cardUid === beat.cardUid;
    return note.slotIndex === beat.slot && note.stackPos === beat.stack;
  }
  return note.slotIndex === beat.slot && (note.stackPos === null || note.stackPos === undefined);
}

/** The panel's tabs, in order, with the word of their add button and their empty text. */
export const BEAT_NOTE_TABS: readonly { area: NoteArea; label: string; word: string; empty: string }[] = [
  { area: "notes", label: "Notes", word: "note", empty: "No notes for this scene yet." },
  { area: "actions", label: "Tasks", word: "task", empty: "No tasks for this beat yet." },
  { area: "stems", label: "Stems", word: "stem", empty: "No stems in this beat yet." },
];

/** One tab's notes of the beat: the open ones, then the done ones, each in the board's order. */
export interface TabListing {
  open: StickyNote[];
  done: StickyNote[];
}

/** The notes of the beat in a tab. */
export function tabListing(notes: readonly StickyNote[], beat: BeatPlace, area: NoteArea): TabListing {
  const mine = notes.filter((n) => noteArea(n) === area && noteBelongsToBeat(n, beat));
  return { open: mine.filter((n) => !n.done), done: mine.filter((n) => n.done) };
}

/** The number of open notes of the beat in each tab. */
export function openCounts(notes: readonly StickyNote[], beat: BeatPlace): Record<NoteArea, number> {
  const out: Record<NoteArea, number> = { notes: 0, actions: 0, stems: 0 };
  for (const n of notes) if (!n.done && noteBelongsToBeat(n, beat)) out[noteArea(n)]++;
  return out;
}

/** A stem's look as it is given to a new stem. */
export interface StemLookValue {
  stemColor: string;
  stemFont: string;
}

/** A new, empty note of the beat for a tab: a task asks for a fix, a stem is a line in the default look. */
export function newBeatNote(area: NoteArea, beat: BeatPlace, stemLook: StemLookValue, now?: number, random?: () => number): StickyNote {
  const note = makeBeatNote({ slot: beat.slot, stack: beat.stack }, beat.cardUid, beat.boardId, now, random);
  if (area === "actions") return { ...note, action: "fix" };
  if (area === "stems") return { ...note, stem: "line", ...stemLook };
  return note;
}

/** The companion note of a gap just typed: a task naming what is missing. */
export function newGapNote(gapId: string, beat: BeatPlace, now?: number, random?: () => number): StickyNote {
  const note = makeBeatNote({ slot: beat.slot, stack: beat.stack }, beat.cardUid, beat.boardId, now, random);
  return { ...note, kind: "gap", gapId, action: "name" };
}

/**
 * The board's list with the notes named in `order` put in that order, in
 * the places they held between them; every other note keeps its place.
 */
export function reorderNotes(notes: readonly StickyNote[], order: readonly string[]): StickyNote[] {
  const wanted = new Set(order);
  const byId = new Map(notes.filter((n) => wanted.has(n.id)).map((n) => [n.id, n]));
  const queue = order.filter((id) => byId.has(id)).map((id) => byId.get(id) as StickyNote);
  let next = 0;
  return notes.map((n) => (wanted.has(n.id) && byId.has(n.id) ? queue[next++] : n));
}

/** The live list with the notes of `next` it does not hold yet added at its end (another writer's additions). */
export function withNotesAdded(live: readonly StickyNote[], next: readonly StickyNote[]): StickyNote[] {
  const ids = new Set(live.map((n) => n.id));
  return [...live, ...next.filter((n) => !ids.has(n.id))];
}

/** The order of a tab's ids after moving `id` to `to` (an index among them). */
export function movedOrder(ids: readonly string[], id: string, to: number): string[] {
  const from = ids.indexOf(id);
  if (from < 0) return [...ids];
  const out = ids.filter((x) => x !== id);
  out.splice(Math.max(0, Math.min(to, out.length)), 0, id);
  return out;
}

/** The notes with the gap notes of those gaps marked done (or not done). */
export function markGapNotes(notes: readonly StickyNote[], gapIds: readonly string[], done: boolean): StickyNote[] {
  const gaps = new Set(gapIds);
  return notes.map((n) => (n.kind === "gap" && typeof n.gapId === "string" && gaps.has(n.gapId) && n.done !== done ? { ...n, done } : n));
}

/** The word the editor shows for what a note is: "Gap", its action's or category's label, or "Note" (nothing for a plain stem). */
export function noteKindLabel(
  note: StickyNote,
  labels: { action(id: string): string | undefined; category(id: string): string | undefined },
): string {
  if (note.kind === "gap") return "Gap";
  if (note.action) return labels.action(note.action) ?? "Note";
  if (note.category) return labels.category(note.category) ?? "Note";
  return note.stem ? "" : "Note";
}
