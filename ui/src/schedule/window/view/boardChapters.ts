// The open board's chapters as the housekeeping reads them: each chapter's
// primary scene cards with their text, place, cast and synopsis.

import { chapterIndexOf, chapterNames, chapterPrimaries, statusIsDone, type Board } from "../../../planner/model";
import { scanCards } from "../../../planner/toolbar";
import type { ChapterInput } from "../model/chapterChecks";

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);
const text = (v: unknown): string => (typeof v === "string" ? v : "");

/** The board's chapters in their order, each with its scene cards. */
export function boardChapters(board: Board): ChapterInput[] {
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
        };
      }),
  }));
}
