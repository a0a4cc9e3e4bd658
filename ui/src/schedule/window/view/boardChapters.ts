// The open board's chapters as the housekeeping reads them: each chapter's
// primary scene cards with their text, place, cast and synopsis.

import { chapterIndexOf, chapterNames, chapterPrimaries, statusIsDone, type Board, type StickyNote } from "../../../planner/model";
import { scanCards } from "../../../planner/toolbar";
import type { CardNote, ChapterInput } from "../model/chapterChecks";

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);
const text = (v: unknown): string => (typeof v === "string" ? v : "");

/** The open gaps and tasks of the project's notes, by the uid of the card each is pinned to. */
export function openCardNotes(notes: readonly StickyNote[]): Map<string, CardNote[]> {
  const out = new Map<string, CardNote[]>();
  for (const n of notes) {
    if (n.done || !n.cardUid) continue;
    const note: CardNote | null =
      n.kind === "gap"
        ? { id: n.id, kind: "gap", text: (typeof n.gapLabel === "string" && n.gapLabel.trim()) || n.text }
        : n.action
          ? { id: n.id, kind: "action", text: n.text }
          : null;
    if (!note) continue;
    const list = out.get(n.cardUid) ?? [];
    list.push(note);
    out.set(n.cardUid, list);
  }
  return out;
}

/** The board's chapters in their order, each with its scene cards and their open gaps and tasks. */
export function boardChapters(board: Board, notes: ReadonlyMap<string, readonly CardNote[]> = new Map()): ChapterInput[] {
  const cards = new Map(scanCards(board, true).map((c) => [c.slot, c]));
  const index = chapterIndexOf(board);
  return chapterNames(board).map((name) => ({
    name,
    cards: chapterPrimaries(index, name)
      .filter((slot) => cards.has(slot))
      .map((slot) => {
        const c = cards.get(slot)!;
        return {
          uid: c.uid ?? `slot-${slot}`,
          title: c.title || "Untitled scene",
          done: statusIsDone(text(at(board.statuses, slot))),
          text: c.text,
          place: text(at(board.slotLocations, slot)) || null,
          chars: c.chars,
          hasSynopsis: text(at(board.slotSynopses, slot)).trim() !== "",
          notes: c.uid ? (notes.get(c.uid) ?? []) : [],
        };
      }),
  }));
}
