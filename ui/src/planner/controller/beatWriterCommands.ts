// Opening and closing the Beat Writer, and the writers that bind an open
// editor to its card of the board active when it opened.

import type { Board } from "../model/board";
import type { BeatWriterRequest } from "../../writer/model";
import { beatRequestFor } from "./beatRequest";
import type { PlannerCore } from "./PlannerCore";

/** A writer bound to one card: given how a value goes onto a board, answers the setter of that value. */
export type CardWriter = <T>(write: (board: Board, slot: number, value: T) => Board) => (value: T) => void;

/**
 * Writers bound to one card of the board active now: each finds the card by
 * its uid (else its slot) when called, and does nothing once another project
 * or board is open, so an editor left open over a switch never writes into
 * the wrong card.
 */
export function cardWriter(core: PlannerCore, slot: number, uid: string | null): CardWriter {
  const state = core.deps.session.getState();
  const namespace = state.namespace;
  const boardId = state.activeBoardId;
  return (write) => (value) => {
    const now = core.deps.session.getState();
    if (now.namespace !== namespace || now.activeBoardId !== boardId) return;
    core.editBoard((b) => {
      const at = uid ? (b.slotUids ?? []).indexOf(uid) : slot;
      return at >= 0 ? write(b, at, value) : b;
    });
  };
}

/** Opens the Beat Writer on a request, replacing any open one. */
export function openBeatWriter(core: PlannerCore, request: BeatWriterRequest): void {
  core.setUi({ beatWriter: request });
}

/** Opens the Beat Writer on the card at a place (stack -1 or null for the slot's own card). */
export function openBeatWriterAt(core: PlannerCore, slot: number, stack: number | null = null): void {
  const board = core.board();
  if (!board) return;
  const request = beatRequestFor({ cardWriter: (s, uid) => cardWriter(core, s, uid) }, board, slot, stack ?? -1);
  if (request) openBeatWriter(core, request);
}

export function closeBeatWriter(core: PlannerCore): void {
  core.setUi({ beatWriter: null });
}
