// Cards arriving from the Card Dock: the placement question of a card that
// lives on another board, and the one step that writes a placement. A copy is
// an ordinary undoable drop; a move changes two boards, so the undo history
// is emptied rather than left to undo half of it.

import type { Board } from "../model/board";
import type { PageScope } from "../model/editing/pageScope";
import { chapterNames } from "../model/chapterIndex";
import { cardChapter } from "../model/cardChapter";
import type { TechniqueSummary } from "../model/readBoardIntoPage";
import type { DropSelection, TransitPlace, TransitRef } from "../dnd";
import { pageStateAfterDrop } from "./dropPageState";
import type { PlannerCore, TransitPlacer } from "./PlannerCore";

/** A card from another board dropped here: what the placement question needs. */
export interface TransitDrop {
  place: TransitPlace;
  transit: TransitRef;
  tech: TechniqueSummary;
}

function text(v: unknown): string | null {
  return typeof v === "string" && v.trim() !== "" ? v : null;
}

function listAt(board: Board, field: "stackTitles", slot: number): unknown[] {
  const arr = board[field] as unknown[] | undefined;
  const v = Array.isArray(arr) ? arr[slot] : null;
  return Array.isArray(v) ? v : [];
}

/** Opens the placement question, its chapter choice starting on joining; nothing when the card's board is this one or gone. */
export function requestPlaceTransit(core: PlannerCore, drop: TransitDrop): void {
  const active = core.board();
  const { boardId, slot, stack } = drop.transit;
  const source = core.deps.session.getState().boards.find((b) => b.id === boardId);
  if (!active || !source || source.id === active.id) return;
  const title = stack === null ? text(source.titles?.[slot]) : text(listAt(source, "stackTitles", slot)[stack]);
  const chapter = cardChapter(source, slot, stack);
  const clash = drop.place.target !== "stack" && chapter !== null && chapterNames(active).includes(chapter) ? chapter : null;
  core.setUi({
    question: {
      kind: "place-transit",
      place: drop.place,
      transit: drop.transit,
      cardTitle: title ?? (drop.tech.name || ""),
      sourceName: source.name,
      chapter: clash,
      join: true,
      error: null,
    },
  });
}

/** Lends the dock's placement to the question; answers the detach, which leaves a later one in place. */
export function attachTransitPlacer(core: PlannerCore, placer: TransitPlacer): () => void {
  core.transitPlacer = placer;
  return () => {
    if (core.transitPlacer === placer) core.transitPlacer = null;
  };
}

/** Writes a placement: the active board's next scope, and after a move the source board without the card. */
export function applyTransit(core: PlannerCore, next: PageScope, source: Board | null, select: DropSelection): void {
  if (!source) {
    core.applyDrop(next, select);
    return;
  }
  const session = core.deps.session;
  if (!session.updateBoard) return;
  core.apply((current) => pageStateAfterDrop(current, next, select), "none");
  session.updateBoard(source.id, () => source);
  core.deps.clearUndo?.();
  core.setUi({ selectedUid: select.uid });
}
