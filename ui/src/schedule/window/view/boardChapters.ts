// The open board's chapters as the housekeeping reads them: each chapter's
// primary scene cards with their text, place, cast and synopsis, and the
// plants and questions still open on them.

import {
  anchorsOf,
  chapterIndexOf,
  chapterNames,
  chapterPrimaries,
  statusIsDone,
  type ArcItem,
  type ArcKind,
  type ArcLists,
  type Board,
  type StickyNote,
} from "../../../planner/model";
import { scanCards } from "../../../planner/toolbar";
import type { CardNote, ChapterInput, OpenArc } from "../model/chapterChecks";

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

/** Statuses that end an arc: its kind's own closing, or dropped. */
const CLOSED = new Set(["answered", "paid-off", "resolved", "dropped"]);

/** False for an arc kept for other boards only (the boards it was made on). */
function ownedBy(arc: ArcItem, boardId: string): boolean {
  return !Array.isArray(arc.plannerIds) || arc.plannerIds.length === 0 || arc.plannerIds.includes(boardId);
}

/**
 * The arcs of `kind` still open on the board's primary cards, by slot: open, with
 * no end on any card, started on the slot's own card (found by uid first, as the
 * arcs themselves place their anchors, else by the slot kept beside it).
 */
export function openArcsBySlot(board: Board, kind: ArcKind, list: readonly ArcItem[]): Map<number, OpenArc[]> {
  const uids = (board.slotUids ?? []) as (string | null)[];
  const out = new Map<number, OpenArc[]>();
  for (const arc of list) {
    if (typeof arc.id !== "string" || CLOSED.has(arc.status as string)) continue;
    const { start, end } = anchorsOf(kind, arc, board.id);
    if (!start || end || start.stack !== null) continue;
    const onThisBoard = start.uid ? uids.includes(start.uid) : start.board === board.id && ownedBy(arc, board.id);
    if (!onThisBoard) continue;
    const byUid = start.uid ? uids.indexOf(start.uid) : -1;
    const slot = byUid >= 0 ? byUid : start.uid ? -1 : (start.slot ?? -1);
    if (slot < 0) continue;
    const name = text(kind === "sq" ? arc.text : arc.name).trim() || (kind === "sq" ? "Untitled question" : "Untitled plant");
    const here = out.get(slot) ?? [];
    here.push({ id: arc.id, name });
    out.set(slot, here);
  }
  return out;
}

/** The board's chapters in their order, each with its scene cards, their open gaps and tasks, and their open plants and questions. */
export function boardChapters(
  board: Board,
  notes: ReadonlyMap<string, readonly CardNote[]> = new Map(),
  arcs: Pick<ArcLists, "storyQuestions" | "plantPayoffs"> | null = null,
): ChapterInput[] {
  const plants = arcs ? openArcsBySlot(board, "pp", arcs.plantPayoffs) : new Map<number, OpenArc[]>();
  const questions = arcs ? openArcsBySlot(board, "sq", arcs.storyQuestions) : new Map<number, OpenArc[]>();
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
          openPlants: plants.get(slot) ?? [],
          openQuestions: questions.get(slot) ?? [],
        };
      }),
  }));
}
