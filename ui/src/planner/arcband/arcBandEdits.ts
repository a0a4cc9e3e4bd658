// The band's edits taken through the controller's board edit road: each is
// worked out on the board as it stands, and one that changes the markers or
// labels is applied as one undo step; a refused edit takes none.

import type { Board } from "../model/board";
import type { PlannerController } from "../controller";
import { arcBandShape, bandSlotCount, type ArcBandShape } from "./model";

/** An edit of the band: the new shape for the board's shape and slot count, or null for none. */
export type ArcBandEdit = (shape: ArcBandShape, slotCount: number) => ArcBandShape | null;

function withShape(board: Board, shape: ArcBandShape): Board {
  return { ...board, structureMarkers: shape.markers, structureLabels: shape.labels };
}

/** Runs `edit` on the active board; true when it changed the board. */
export function applyArcBandEdit(controller: Pick<PlannerController, "board" | "apply">, edit: ArcBandEdit): boolean {
  const board = controller.board();
  if (!board || edit(arcBandShape(board), bandSlotCount(board)) === null) return false;
  controller.apply((scope) => {
    const next = edit(arcBandShape(scope.board), bandSlotCount(scope.board));
    return next ? { ...scope, board: withShape(scope.board, next) } : scope;
  }, "push");
  return true;
}
