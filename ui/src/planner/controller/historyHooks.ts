// What the board's undo and revision history ask of the controller: a kept
// revision put back, and the page state an undo step keeps and gives back.

import { slotCount } from "../model/board";
import { restoreRevision as restoredScope, type RevisionSnapshot } from "../history";
import type { PlannerCore } from "./PlannerCore";
import { closeBeatWriter } from "./beatWriterCommands";

/** A kept revision put back onto the active board by card uid, after an undo snapshot and with the Beat Writer closed. */
export function restoreRevision(core: PlannerCore, snapshot: RevisionSnapshot): void {
  if (!core.board()) return;
  const state = core.deps.session.getState();
  const elsewhere = new Set<string>();
  for (const b of state.boards) {
    if (b.id === state.activeBoardId) continue;
    for (const u of b.slotUids ?? []) if (typeof u === "string" && u !== "") elsewhere.add(u);
    for (const list of b.stackUids ?? [])
      if (Array.isArray(list)) for (const u of list) if (typeof u === "string" && u !== "") elsewhere.add(u);
  }
  closeBeatWriter(core);
  // The slots may all have moved, so no slot stays current or laid out.
  core.apply((s) => ({ ...s, ...restoredScope(s, snapshot, { otherBoardUids: elsewhere }), currentSlot: null, expandedSlots: [] }));
}

/** After an undo: the collapsed tracks it kept, and no current or laid-out slot past the restored board's end. */
export function afterUndo(core: PlannerCore, collapsedTracks: readonly number[]): void {
  const board = core.board();
  const n = board ? slotCount(board) : 0;
  const current = core.ui.currentSlot !== null && core.ui.currentSlot < n ? core.ui.currentSlot : null;
  core.setUi({ collapsedTracks: [...collapsedTracks], currentSlot: current, expandedSlots: core.ui.expandedSlots.filter((s) => s < n) });
}
