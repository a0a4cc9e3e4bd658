// The controller's track commands: selection, collapse, adding, naming and
// styling tracks, and the empty slot every track keeps at its end.

import type { WritingStyle } from "../model/board";
import { setTrackStyle as withTrackStyle } from "../model/effectiveBoardStyle";
import { orphanTrack, trackByKey, type PageScope, type TrackKey } from "../model/editing/pageScope";
import { addOrphanSlot } from "../model/editing/slotOps";
import { addTrack as withNewTrack, ensureEmptySlots, renameTrack as withTrackName } from "../model/editing/trackOps";
import type { PlannerCore } from "./PlannerCore";

/** A track header clicked: the track selected and its collapse toggled. */
export function toggleTrack(core: PlannerCore, key: TrackKey): void {
  const collapsed = core.ui.collapsedTracks.includes(key)
    ? core.ui.collapsedTracks.filter((k) => k !== key)
    : [...core.ui.collapsedTracks, key];
  core.setUi({ collapsedTracks: collapsed, activeTrack: key });
}

/** The Orphan Scenes header: toggles its collapse, or creates the track when the board has none. */
export function toggleOrphans(core: PlannerCore): void {
  const board = core.board();
  if (!board) return;
  const orphan = orphanTrack(board);
  if (orphan) {
    const collapsed = core.ui.collapsedTracks.includes(orphan.heightKey)
      ? core.ui.collapsedTracks.filter((k) => k !== orphan.heightKey)
      : [...core.ui.collapsedTracks, orphan.heightKey];
    core.setUi({ collapsedTracks: collapsed });
  } else core.apply((s) => addOrphanSlot(s, "empty", core.newId).scope);
}

/** A new track after the active one, brought into view. */
export function addTrack(core: PlannerCore, style?: WritingStyle | null): void {
  core.apply((s) => withNewTrack(s, null, style ?? null));
  core.setUi({ revealTrack: core.ui.activeTrack });
}

/** A track's name as typed (no undo step). */
export function renameTrack(core: PlannerCore, position: number, name: string): void {
  core.apply((s) => withTrackName(s, position, name).scope, "none");
}

/** A titled track's writing style set, or cleared with null. */
export function setTrackStyle(core: PlannerCore, key: TrackKey, style: WritingStyle | null): void {
  const board = core.board();
  const track = board ? trackByKey(board, key) : null;
  if (!track || track.title === null) return;
  core.apply((s) => ({ ...s, board: withTrackStyle(s.board, track.title!, style) }));
}

/** A track unfolded. */
export function unfoldTrack(core: PlannerCore, key: TrackKey): void {
  core.setUi({ collapsedTracks: core.ui.collapsedTracks.filter((k) => k !== key) });
}

/** Gives every track of the board as read an empty slot at its end when it lacks one (no undo step: nothing the writer did). */
export function settleEmptySlots(core: PlannerCore): void {
  const board = core.board();
  if (!board) return;
  const settled = ensureEmptySlots(core.scope(board));
  if (settled.board.slotIds.length !== board.slotIds.length) core.apply((s) => s, "none");
}

/** Orphan Scenes' label removed: its scenes stay and join the track before it. */
export function removeTrackLabel(scope: PageScope, key: TrackKey): PageScope {
  if (key < 0) return scope;
  const titles = [...(scope.board.chapterTitles ?? [])];
  if (typeof titles[key] !== "string") return scope;
  titles[key] = null;
  return {
    ...scope,
    board: { ...scope.board, chapterTitles: titles },
    collapsedTracks: (scope.collapsedTracks ?? []).filter((k) => k !== key),
  };
}
