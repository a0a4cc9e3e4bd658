// The questions the planner page asks before an edit that loses something
// (removing a track or a card, clearing, starting fresh, moving a card to
// another board), their answers, and the backup kept before a clear.

import type { Board } from "../model/board";
import { readBoardIntoPage } from "../model/readBoardIntoPage";
import { buildUidIndex } from "../model/uidIndex";
import { followSentCards } from "../model/slotCarriers";
import { writeSlotScopeSources } from "../model/slotScopeSources";
import { boardOfScope, orphanTrack, scopeOf, trackByKey, type TrackKey } from "../model/editing/pageScope";
import { deleteCard, deleteQuestion, trackCardCount } from "../model/editing/slotOps";
import { clearTrack, clearTrackTarget, deleteTrack, ensureEmptySlots, freshProjectBoard } from "../model/editing/trackOps";
import { sendCardToBoard, targetHasChapter } from "../model/editing/sendCardToBoard";
import type { PlannerQuestion, QuestionChoice } from "../model/plannerQuestions";
import { EMPTY_UI, type PlannerCore } from "./PlannerCore";
import { removeTrackLabel } from "./trackCommands";

/** The remove button of a track header: asks what happens to its cards. */
export function requestRemoveTrack(core: PlannerCore, key: TrackKey): void {
  const board = core.board();
  const track = board ? trackByKey(board, key) : null;
  if (!board || !track || track.title === null) return;
  core.setUi({
    question: {
      kind: "remove-track",
      trackKey: key,
      title: track.title,
      cards: trackCardCount(board, track.slots),
      orphan: orphanTrack(board)?.heightKey === key,
    },
  });
}

/** Menu "clear-track": the notice when no track is selected, else the question. */
export function requestClearTrack(core: PlannerCore): void {
  const board = core.board();
  if (!board) return;
  const target = clearTrackTarget(core.scope(board));
  if (target === "select-first") {
    core.setUi({ question: { kind: "clear-track-select" } });
    return;
  }
  core.setUi({
    question: { kind: "clear-track", title: target.title, cards: trackCardCount(board, target.slots), backupNote: canBackup(core) },
  });
}

/** Menu "clear-all": the Start Fresh question. */
export function requestStartFresh(core: PlannerCore): void {
  if (!core.board()) return;
  // Start Fresh promises every board; a session that can only change the active one cannot keep that promise.
  if (!core.deps.session.replaceBoards && core.deps.session.getState().boards.length > 1) {
    console.warn("Start Fresh needs a session that can replace every board; nothing was cleared.");
    return;
  }
  core.setUi({ question: { kind: "start-fresh", backupNote: canBackup(core) } });
}

/** "Delete from track": asks first when notes are pinned or the card holds writing, else deletes at once. */
export function requestDeleteCard(core: PlannerCore, slot: number): void {
  const board = core.board();
  if (!board) return;
  const q = deleteQuestion(core.scope(board), slot);
  if (q.kind === "pinned") core.setUi({ question: { kind: "delete-pinned", slot, notes: q.notes, stems: q.stems } });
  else if (q.kind === "writing") core.setUi({ question: { kind: "delete-writing", slot, title: q.title } });
  else core.apply((s) => deleteCard(s, slot, "keep"));
}

/** The move menu's choice of a board: asks, naming the chapter when the target already has it. */
export function requestMoveToBoard(core: PlannerCore, slot: number, targetId: string): void {
  const board = core.board();
  const target = core.deps.session.getState().boards.find((b) => b.id === targetId);
  if (!board || !target || !core.deps.session.updateBoard) return;
  const title = board.titles?.[slot];
  core.setUi({
    question: {
      kind: "move-to-board",
      slot,
      targetId,
      targetName: target.name,
      cardTitle: typeof title === "string" ? title : "",
      chapter: targetHasChapter(board, slot, target),
    },
  });
}

/** Closes the open question without a choice. */
export function dismissQuestion(core: PlannerCore): void {
  if (!core.ui.busy) core.setUi({ question: null });
}

/** Answers the open question. */
export async function answer(core: PlannerCore, choice: QuestionChoice): Promise<void> {
  const q = core.ui.question;
  if (!q || core.ui.busy) return;
  if (choice === "cancel" || choice === "ok") {
    core.setUi({ question: null });
    return;
  }
  switch (q.kind) {
    case "delete-pinned":
      core.setUi({ question: null });
      core.apply((s) => deleteCard(s, q.slot, choice === "delete-notes" ? "delete" : "keep"));
      return;
    case "delete-writing":
      core.setUi({ question: null });
      if (choice === "delete-card") core.apply((s) => deleteCard(s, q.slot, "keep"));
      return;
    case "remove-track":
      core.setUi({ question: null });
      if (q.orphan && choice === "remove-label") core.apply((s) => removeTrackLabel(s, q.trackKey));
      else if (choice === "keep-scenes" || choice === "delete-scenes")
        core.apply((s) => deleteTrack(s, q.trackKey, choice === "keep-scenes" ? "keepScenes" : "deleteScenes"));
      return;
    case "move-to-board":
      core.setUi({ question: null });
      moveToBoard(core, q.slot, q.targetId, choice !== "without-chapter");
      return;
    case "clear-track":
    case "start-fresh":
      await clearWithBackup(core, q.kind);
      return;
    case "backup-failed":
      core.setUi({ question: null });
      if (q.then === "clear-track") core.apply(clearTrack);
      else startFresh(core);
      return;
    case "clear-track-select":
      core.setUi({ question: null });
      return;
    case "place-transit":
      await answerPlaceTransit(core, q, choice);
  }
}

function canBackup(core: PlannerCore): boolean {
  return core.deps.rotateBackup !== undefined && core.deps.session.getState().currentPath !== null;
}

/** The uids of a slot's card and its stacked cards. */
function cardUidsOfSlot(board: Board, slot: number): string[] {
  const uids = [board.slotUids?.[slot], ...(board.stackUids?.[slot] ?? [])];
  return uids.filter((u): u is string => typeof u === "string" && u !== "");
}

function moveToBoard(core: PlannerCore, slot: number, targetId: string, keepChapter: boolean): void {
  const session = core.deps.session;
  const target = session.getState().boards.find((b) => b.id === targetId);
  const source = core.board();
  if (!target || !source || !session.updateBoard) return;
  const before = buildUidIndex(core.boardsNow());
  let sent: ReturnType<typeof sendCardToBoard> = null;
  session.updateActiveBoard((current) => {
    sent = sendCardToBoard(core.scope(readBoardIntoPage(current)), slot, target, keepChapter);
    return sent ? boardOfScope(ensureEmptySlots(sent.scope)) : current;
  });
  const done = sent as ReturnType<typeof sendCardToBoard>;
  if (!done) return;
  session.updateBoard(targetId, () => done.target);
  // What points at the sent cards from beside the board follows them to their new board.
  const moved = new Set(cardUidsOfSlot(source, slot));
  writeSlotScopeSources(
    followSentCards(done.scope, { moved, target: targetId, activeId: source.id, before, after: buildUidIndex(core.boardsNow()) }),
  );
  core.deps.clearUndo?.();
  core.setUi({ collapsedTracks: done.scope.collapsedTracks ?? [], expandedSlots: done.scope.expandedSlots });
}

async function clearWithBackup(core: PlannerCore, kind: "clear-track" | "start-fresh"): Promise<void> {
  const board = core.board();
  if (!board) return;
  const { deps } = core;
  const path = deps.session.getState().currentPath;
  if (path !== null && deps.rotateBackup) {
    core.setUi({ busy: true });
    let kept = false;
    const target = clearTrackTarget(core.scope(board));
    const label = kind === "clear-track" && target !== "select-first" ? (target.title ?? "this track") : null;
    try {
      kept = await deps.rotateBackup(path, {
        tag: kind === "clear-track" ? "clear-track" : "clear-all",
        label,
        keep: 3,
        content: deps.session.projectText?.() ?? null,
      });
    } catch {
      kept = false;
    }
    if (!kept) {
      core.setUi({ busy: false, question: { kind: "backup-failed", then: kind } });
      return;
    }
    core.setUi({ busy: false });
  }
  core.setUi({ question: null });
  if (kind === "clear-track") core.apply(clearTrack);
  else startFresh(core);
}

function startFresh(core: PlannerCore): void {
  const session = core.deps.session;
  const made = ensureEmptySlots(scopeOf(freshProjectBoard(core.newId))).board;
  // The fresh board takes the active board's id: the window's undo is emptied whenever another board becomes
  // active, so a new id would lose the very step that brings the project back.
  const fresh = { ...made, id: session.getState().activeBoardId ?? made.id };
  // The whole project goes with the step, so that its undo brings back every board.
  core.deps.pushUndo?.(session.projectText?.() ?? undefined);
  if (session.replaceBoards) session.replaceBoards([fresh], fresh.id);
  else session.updateActiveBoard((current) => ({ ...fresh, id: current.id }));
  core.setUi({ ...EMPTY_UI });
}

async function answerPlaceTransit(
  core: PlannerCore,
  q: Extract<PlannerQuestion, { kind: "place-transit" }>,
  choice: QuestionChoice,
): Promise<void> {
  if (choice === "join-chapter" || choice === "without-chapter") {
    core.setUi({ question: { ...q, join: choice === "join-chapter" } });
    return;
  }
  if (choice !== "move-here" && choice !== "copy-here") return;
  const placer = core.transitPlacer;
  if (!placer) {
    core.setUi({ question: null });
    return;
  }
  core.setUi({ busy: true });
  let error: string | null;
  try {
    error = await placer(q, choice === "move-here" ? "move" : "copy");
  } catch (err) {
    error = err instanceof Error ? err.message : String(err);
  }
  core.setUi(error === null ? { busy: false, question: null } : { busy: false, question: { ...q, error } });
}
