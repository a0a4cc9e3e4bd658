// Opening and closing the Beat Writer, and the writers that bind an open
// editor to its card of the board active when it opened.

import type { Board } from "../model/board";
import type { BeatWriterRequest } from "../../writer/model";
import { beatRequestFor } from "./beatRequest";
import type { PlannerCore } from "./PlannerCore";
import { chooseSlotChapter, chooseStackChapter } from "./chapterCommands";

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

/** The chapter a card carries now: its slot's tag, or a stacked card's own tag. */
function chapterOfCard(board: Board, slot: number, stack: number): string | null {
  const tag = stack < 0 ? board.slotChapterTags?.[slot] : board.stackChapterTags?.[slot]?.[stack];
  return typeof tag === "string" && tag !== "" ? tag : null;
}

/**
 * The chapter chooser of one card, bound like `cardWriter`: it finds the
 * slot by uid when called and goes through the chapter commands, so a name
 * other cards use asks its question first. When it asks, `settled` hears
 * the chapter the card has once the question is answered or dismissed.
 */
export function cardChapter(
  core: PlannerCore,
  slot: number,
  stack: number,
  uid: string | null,
): (name: string | null, settled?: (chapter: string | null) => void) => void {
  const state = core.deps.session.getState();
  const namespace = state.namespace;
  const boardId = state.activeBoardId;
  const find = (board: Board) => (uid ? (board.slotUids ?? []).indexOf(uid) : slot);
  return (name, settled) => {
    const now = core.deps.session.getState();
    const board = core.board();
    if (now.namespace !== namespace || now.activeBoardId !== boardId || !board) return;
    const at = find(board);
    if (at < 0) return;
    if (stack < 0) chooseSlotChapter(core, at, name);
    else chooseStackChapter(core, at, stack, name);
    if (!settled || !core.ui.chapterPrompt) return;
    const stop = core.subscribe(() => {
      if (core.ui.chapterPrompt) return;
      stop();
      const after = core.board();
      const place = after ? find(after) : -1;
      settled(after && place >= 0 ? chapterOfCard(after, place, stack) : null);
    });
  };
}

/** Opens the Beat Writer on a request, replacing any open one. */
export function openBeatWriter(core: PlannerCore, request: BeatWriterRequest): void {
  core.setUi({ beatWriter: request });
}

/** Opens the Beat Writer on the card at a place (stack -1 or null for the slot's own card). */
export function openBeatWriterAt(
  core: PlannerCore,
  slot: number,
  stack: number | null = null,
  extra: Partial<BeatWriterRequest> = {},
): void {
  const board = core.board();
  if (!board) return;
  const request = beatRequestFor(
    { cardWriter: (s, uid) => cardWriter(core, s, uid), cardChapter: (s, j, uid) => cardChapter(core, s, j, uid) },
    board,
    slot,
    stack ?? -1,
    undefined,
    extra,
  );
  if (request) openBeatWriter(core, request);
}

export function closeBeatWriter(core: PlannerCore): void {
  core.setUi({ beatWriter: null });
}
