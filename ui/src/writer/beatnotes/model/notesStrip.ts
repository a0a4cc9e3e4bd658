// The Manuscript's notes strip: the board's notes of one tab, filtered by
// done and by bloom, grouped under the chapter of their beat in manuscript
// order, then those not placed yet, then those pinned on another board.

import { noteArea, type NoteArea, type StickyNote } from "../../../planner/model";
import { noteBelongsToBeat, type BeatPlace } from "./beatNotes";

export type StripFilter = "all" | "open" | "done";

/** A chapter of the Manuscript with its beats in order. */
export interface StripChapter {
  name: string;
  beats: readonly BeatPlace[];
}

/** One heading of the strip and its notes; `dim` for another board's. */
export interface StripGroup {
  heading: string;
  dim: boolean;
  notes: StickyNote[];
}

export interface StripChoices {
  boardId: string;
  area: NoteArea;
  filter: StripFilter;
  bloomsOnly: boolean;
  chapters: readonly StripChapter[];
  /** The name of another board, or null when it is not known. */
  boardName(id: string): string | null;
}

export const NOT_PLACED = "Not placed yet";

/** The beat of the Manuscript a note belongs to, or null. */
export function beatOfNote(note: StickyNote, chapters: readonly StripChapter[]): { chapter: string; beat: BeatPlace } | null {
  if (note.slotIndex === null) return null;
  for (const c of chapters) for (const beat of c.beats) if (noteBelongsToBeat(note, beat)) return { chapter: c.name, beat };
  return null;
}

/** The strip's groups for a tab of the board's notes. */
export function stripGroups(notes: readonly StickyNote[], choices: StripChoices): StripGroup[] {
  const byChapter = new Map<string, StickyNote[]>();
  const unplaced: StickyNote[] = [];
  const elsewhere = new Map<string, StickyNote[]>();
  for (const n of notes) {
    if (noteArea(n) !== choices.area) continue;
    if ((choices.filter === "open" && n.done) || (choices.filter === "done" && !n.done)) continue;
    if (choices.area === "stems" && choices.bloomsOnly && n.bloom !== true) continue;
    if (n.slotIndex !== null && n.boardId !== null && n.boardId !== choices.boardId) {
      const name = choices.boardName(n.boardId) ?? "Another board";
      elsewhere.set(name, [...(elsewhere.get(name) ?? []), n]);
      continue;
    }
    const at = beatOfNote(n, choices.chapters);
    if (at) byChapter.set(at.chapter, [...(byChapter.get(at.chapter) ?? []), n]);
    else unplaced.push(n);
  }
  const out: StripGroup[] = [];
  for (const c of choices.chapters) {
    const list = byChapter.get(c.name);
    if (list) out.push({ heading: c.name, dim: false, notes: list });
  }
  if (unplaced.length > 0) out.push({ heading: NOT_PLACED, dim: false, notes: unplaced });
  for (const [heading, list] of elsewhere) out.push({ heading, dim: true, notes: list });
  return out;
}

/** The open notes of the board in each tab. */
export function boardOpenCounts(notes: readonly StickyNote[]): Record<NoteArea, number> {
  const out: Record<NoteArea, number> = { notes: 0, actions: 0, stems: 0 };
  for (const n of notes) if (!n.done) out[noteArea(n)]++;
  return out;
}

/** What the strip says when a tab shows nothing. */
export function stripEmptyText(area: NoteArea, bloomsOnly: boolean): string {
  if (area !== "stems") return "No notes on this board yet.";
  return bloomsOnly
    ? "No blooms yet. Heart a stem to mark a line a reader would stop at."
    : "No stems on this board yet. Select a line in Edit and capture it.";
}
