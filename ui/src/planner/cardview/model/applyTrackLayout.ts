// The track layout read from and written to the page: own heights live on the
// board (saved with it), hidden tracks are the controller's collapsed tracks.

import { runBoardCommand, type BoardCommandTarget, type CardSpread, type PlannerController } from "../../controller";
import type { CardHeight, TrackHeights } from "../../model";
import type { TrackLayout } from "./trackLayout";

/** The layout showing now, or null without a board. */
export function currentLayout(controller: PlannerController): TrackLayout | null {
  const board = controller.board();
  return board ? { heights: board.trackHeights ?? {}, hidden: controller.getUi().collapsedTracks } : null;
}

function sameHeights(a: TrackHeights, b: TrackHeights): boolean {
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every((k) => a[k] === b[k]);
}

/** Makes the layout the page's; the board is written only when the heights changed, so showing or hiding a track alone does not mark the project changed. */
export function applyTrackLayout(controller: PlannerController, layout: TrackLayout): void {
  const board = controller.board();
  if (!board) return;
  if (!sameHeights(board.trackHeights ?? {}, layout.heights)) controller.editBoard((b) => ({ ...b, trackHeights: { ...layout.heights } }));
  controller.setCollapsedTracks(layout.hidden);
}

/** A cell of the All Tracks grid: the master view set, every track's own height cleared and every track shown. */
export function chooseMasterView(target: BoardCommandTarget, height: CardHeight, spread: CardSpread): void {
  runBoardCommand(target, "setCardView", { height, spread });
  target.controller.setCollapsedTracks([]);
}
