// What the Matrix draws from: the arcs of the page as rows over the active
// board, read again whenever the arcs or the board change.

import { useMemo, useSyncExternalStore } from "react";
import type { Board, UidPlace } from "../../../../planner/model";
import type { ArcService } from "../../arcService";
import { orderWaitingSteps } from "../../model";
import { arcRows, storyColumns, type ArcRow, type ArcScene, type StoryColumns } from "../../reading/model";
import { arcScenesOf, chapterPositionsOf } from "../model/matrixScenes";
import type { NotePlaces } from "../../reading/view/readingRows";

/** Where each card of a board is, by uid. */
export function uidPlacesOf(board: Board): Map<string, UidPlace> {
  const out = new Map<string, UidPlace>();
  (board.slotUids ?? []).forEach((u, slot) => {
    if (typeof u === "string" && u !== "") out.set(u, { slot, stack: null });
  });
  (board.stackUids ?? []).forEach((row, slot) => {
    if (Array.isArray(row)) row.forEach((u, stack) => typeof u === "string" && u !== "" && out.set(u, { slot, stack }));
  });
  return out;
}

export interface MatrixRows {
  rows: (ArcRow & { createdAt: number | null })[];
  scenes: ArcScene[];
  columns: StoryColumns;
  /** Where the board's cards are, for the reading views' notes. */
  notePlaces: NotePlaces;
}

export function useMatrixRows(arcs: ArcService, board: Board): MatrixRows {
  const records = useSyncExternalStore(
    (l) => arcs.subscribe(l),
    () => arcs.records(),
  );
  const scenes = useMemo(() => arcScenesOf(board), [board]);
  const columns = useMemo(() => storyColumns(scenes), [scenes]);
  const uidPlaces = useMemo(() => uidPlacesOf(board), [board]);
  const rows = useMemo(() => {
    const ctx = { boardId: board.id, uidPlaces, columns, orderCells: orderWaitingSteps, positions: chapterPositionsOf(board, uidPlaces) };
    return arcRows(records, ctx).map((r) => ({ ...r, createdAt: typeof r.item.createdAt === "number" ? r.item.createdAt : null }));
  }, [records, board, columns, uidPlaces]);
  const notePlaces = useMemo(() => ({ boardId: board.id, uidPlaces }), [board.id, uidPlaces]);
  return { rows, scenes, columns, notePlaces };
}
