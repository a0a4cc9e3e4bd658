// The controller's chapter operations: the chapter-to-act map the project
// keeps beside the board, operations that may ask first, and the questions
// a card's chapter choice opens.

import { slotCount, type Board } from "../model/board";
import { chapterBeats, chapterIndexOf, chapterPrimaries } from "../model/chapterIndex";
import { setSlotChapter, type ChapterOutcome, type ChapterScope, type ConflictRequest } from "../chapters";
import type { PlannerCore, UndoRule } from "./PlannerCore";

/** The project's chapter-to-act map (empty when the session keeps none). */
export function chapterActMap(core: PlannerCore): Record<string, string> {
  return { ...(core.deps.session.getChapterActMap?.() ?? {}) };
}

/** The active board with the page state and the chapter-to-act map, as chapter operations read it; null without a board. */
export function chapterScope(core: PlannerCore): ChapterScope | null {
  const board = core.board();
  return board ? { ...core.scope(board), chapterActMap: chapterActMap(core) } : null;
}

/** A chapter operation as one step: the board and page state go to the session, a changed chapter-to-act map to the project. */
export function editChapters(core: PlannerCore, op: (scope: ChapterScope) => ChapterScope, undo: UndoRule = "push"): void {
  if (!core.board()) return;
  const before = chapterActMap(core);
  let map: Record<string, string> | null = null;
  core.apply((s) => {
    const out = op({ ...s, chapterActMap: before });
    map = out.chapterActMap;
    // The map goes to the project below; the Chapters view keeps its own expanded chapters.
    const { chapterActMap: _map, expandedChapters: _open, ...rest } = out;
    return { ...s, ...rest };
  }, undo);
  const after = map as Record<string, string> | null;
  if (after && !sameStringMap(after, before)) core.deps.session.setChapterActMap?.(after);
}

/**
 * A chapter operation that may ask first: its question opens, and
 * confirming runs it again as confirmed (after an undo snapshot). An
 * operation that changes nothing leaves the board and the undo stack alone.
 */
export function runChapterOutcome(core: PlannerCore, run: (scope: ChapterScope, confirmed: boolean) => ChapterOutcome): void {
  const scope = chapterScope(core);
  if (!scope) return;
  const first = run(scope, false);
  if (first.kind === "ask") {
    core.setUi({
      chapterPrompt: {
        kind: "change",
        question: first.question,
        confirm: () => {
          core.setUi({ chapterPrompt: null });
          const now = chapterScope(core);
          if (!now) return;
          const confirmed = run(now, true);
          if (confirmed.kind === "done" && confirmed.scope !== now) editChapters(core, () => confirmed.scope, "push");
        },
      },
    });
    return;
  }
  if (first.scope === scope) return;
  editChapters(core, () => first.scope, first.pushUndo ? "push" : "none");
}

/**
 * A card's chapter chosen in its picker: a name that other cards already
 * use opens the conflict question; otherwise the slot takes the name (or
 * loses its chapter for null).
 */
export function chooseSlotChapter(core: PlannerCore, slot: number, name: string | null): void {
  const board = core.board();
  if (!board || slot < 0 || slot >= slotCount(board)) return;
  const next = typeof name === "string" && name.trim() !== "" ? name.trim() : null;
  const current = board.slotChapterTags?.[slot];
  if (next !== null && next !== current && chapterUsedElsewhere(board, next, slot)) {
    const title = board.titles?.[slot];
    requestChapterConflict(core, { name: next, slotIdx: slot, title: typeof title === "string" ? title : "" });
    return;
  }
  runChapterOutcome(core, (s, confirmed) => setSlotChapter(s, slot, next, { confirmed }));
}

/** Opens the question for a card given a chapter name that other cards use. */
export function requestChapterConflict(core: PlannerCore, request: ConflictRequest): void {
  core.setUi({ chapterPrompt: { kind: "conflict", request } });
}

/** Closes the chapter question without a choice. */
export function closeChapterPrompt(core: PlannerCore): void {
  if (core.ui.chapterPrompt) core.setUi({ chapterPrompt: null });
}

function sameStringMap(a: Readonly<Record<string, string>>, b: Readonly<Record<string, string>>): boolean {
  const ka = Object.keys(a);
  return ka.length === Object.keys(b).length && ka.every((k) => a[k] === b[k]);
}

/** True when a card other than the slot's own carries the chapter (another slot, or any stacked card). */
function chapterUsedElsewhere(board: Board, chapter: string, slot: number): boolean {
  const index = chapterIndexOf(board);
  return chapterPrimaries(index, chapter).some((s) => s !== slot) || chapterBeats(index, chapter).length > 0;
}
