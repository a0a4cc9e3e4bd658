// The Tracks popover's rows, and a track moved to another track's place on
// the board (its slots, title and everything that points at them move as one).

import { isSceneCard, ORPHAN_SCENES, permuteScope, tracksOf, type Board, type PageScope, type TrackKey } from "../../model";

/** One titled track as its row shows it. */
export interface TrackRow {
  key: TrackKey;
  /** The track's place in the list, from 1. */
  number: number;
  title: string;
  scenes: number;
}

/** Every titled track except Orphan Scenes, in board order. */
export function trackRows(board: Board): TrackRow[] {
  const rows: TrackRow[] = [];
  for (const t of tracksOf(board)) {
    if (t.title === null || t.title === ORPHAN_SCENES) continue;
    const scenes = t.slots.filter((s) => isSceneCard(board.slotIds[s])).length;
    rows.push({ key: t.heightKey, number: rows.length + 1, title: t.title, scenes });
  }
  return rows;
}

/** "1 scene", "3 scenes". */
export function sceneCountText(n: number): string {
  return `${n} ${n === 1 ? "scene" : "scenes"}`;
}

/**
 * The track `from` moved to the place of the track `to`: before it when it
 * comes from below, after it when it comes from above. Only titled tracks
 * other than Orphan Scenes move; anything else leaves the scope as it is.
 */
export function moveTrack(scope: PageScope, from: TrackKey, to: TrackKey): PageScope {
  if (from === to) return scope;
  const tracks = tracksOf(scope.board);
  const movable = (key: TrackKey) => {
    const t = tracks.find((x) => x.heightKey === key);
    return t !== undefined && t.title !== null && t.title !== ORPHAN_SCENES;
  };
  if (!movable(from) || !movable(to)) return scope;
  const fromAt = tracks.findIndex((t) => t.heightKey === from);
  const order = [...tracks];
  const [moved] = order.splice(fromAt, 1);
  const toAt = order.findIndex((t) => t.heightKey === to);
  order.splice(fromAt > toAt ? toAt : toAt + 1, 0, moved);
  return permuteScope(
    scope,
    order.flatMap((t) => t.slots),
  );
}
