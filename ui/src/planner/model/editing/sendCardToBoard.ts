// Moving a slot's card, with its stack, to another board: it lands at the end
// of that board's Orphan Scenes track, and the quick notes pinned to it go
// with it.

import { ORPHAN_SCENES, groupTracks, slotCount, type Board } from "../board";
import { dropChapterTag, insertSlot, payloadChapters, takeSlot, withoutActs } from "../boardOperations";
import { chapterNames } from "../chapterIndex";
import { noteAnchoredOn } from "../notePlacement";
import { clearSlotContent, noteIsAt } from "./slotOps";
import { arrayOf, hasCard, type PageScope } from "./pageScope";

/** What the move did: the next page scope, the target board's new record and where the card landed there. */
export interface SentCard {
  scope: PageScope;
  target: Board;
  landedAt: number;
}

/** True when the target board already has the chapter of the card at `slot`. */
export function targetHasChapter(board: Board, slot: number, target: Board): string | null {
  const tag = board.slotChapterTags?.[slot];
  if (typeof tag !== "string" || tag === "") return null;
  return chapterNames(target).includes(tag) ? tag : null;
}

function orphanEnd(target: Board): number | null {
  const tracks = groupTracks(target, slotCount(target));
  const orphan = tracks.find((t) => t.title === ORPHAN_SCENES);
  return orphan ? orphan.slots[orphan.slots.length - 1] + 1 : null;
}

/**
 * The card at `slot` (with its stack, without its acts) sent to `target`:
 * its chapter dropped when the writer chose not to join the target's chapter
 * of that name; chapters the target lacks appended to its order. The quick
 * notes pinned to the card move with it (same ids, pinned to its new place on
 * the target board), so the card arrives with its notes and no unpinned
 * duplicate stays behind. The slot here is then emptied.
 */
export function sendCardToBoard(scope: PageScope, slot: number, target: Board, keepChapter: boolean): SentCard | null {
  const board = scope.board;
  if (slot < 0 || slot >= slotCount(board) || !hasCard(board, slot) || target.id === board.id) return null;
  let payload = withoutActs(takeSlot(board, slot));
  const chapter = targetHasChapter(board, slot, target);
  if (!keepChapter && chapter !== null) payload = dropChapterTag(payload, chapter);
  const end = orphanEnd(target);
  const at = end ?? slotCount(target);
  let next = insertSlot(target, at, payload);
  if (end === null) {
    const titles = arrayOf(next, "chapterTitles") as (string | null)[];
    titles[at] = ORPHAN_SCENES;
    next = { ...next, chapterTitles: titles };
  }
  const order = [...(next.chapterOrder ?? [])];
  for (const c of payloadChapters(payload)) if (!order.includes(c)) order.push(c);
  if (order.length > 0 || next.chapterOrder) next = { ...next, chapterOrder: order };

  const notes = scope.stickyNotes ?? [];
  const moving = notes.filter((n) => noteIsAt(n, board.id, slot));
  const staying = notes.filter((n) => !noteIsAt(n, board.id, slot));
  // Notes already on the target after the landing place shift with its slots.
  const targetNotes = (Array.isArray(target.stickyNotes) ? target.stickyNotes : []).map((n) =>
    noteAnchoredOn(n as { boardId?: string | null }, target.id) && typeof n.slotIndex === "number" && n.slotIndex >= at
      ? { ...n, slotIndex: n.slotIndex + 1 }
      : n,
  );
  const arrived = moving.map((n) => ({ ...n, slotIndex: at, boardId: target.id, plannerIds: [target.id] }));
  next = { ...next, stickyNotes: [...targetNotes, ...arrived] };

  const cleared = clearSlotContent({ ...scope, stickyNotes: staying }, slot, "keep");
  return { scope: cleared, target: next, landedAt: at };
}
