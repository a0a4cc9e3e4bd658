// The controller's chapter operations: the chapter-to-act map the project
// keeps beside the board, operations that may ask first, and the questions
// a card's chapter choice opens.

import { fieldOf, slotCount, type Board } from "../model/board";
import { chapterBeats, chapterIndexOf, chapterPrimaries } from "../model/chapterIndex";
import { setStackField } from "../model/editing/fieldOps";
import {
  applyChapterName,
  applyTitleCommand,
  setSlotChapter,
  type ChapterOutcome,
  type ChapterScope,
  type ConflictRequest,
  type TitleCommand,
} from "../chapters";
import type { PlannerCore, UndoRule } from "./PlannerCore";

/** The project's chapter-to-act map (empty when the session keeps none). */
export function chapterActMap(core: PlannerCore): Record<string, string> {
  return { ...(core.deps.session.getChapterActMap?.() ?? {}) };
}

/** The active board with the page state and the chapter-to-act map, as chapter operations read it; null without a board. */
export function chapterScope(core: PlannerCore): ChapterScope | null {
  const board = core.board();
  return board ? { ...core.scope(board), chapterActMap: chapterActMap(core), expandedChapters: [...core.ui.expandedChapters] } : null;
}

/** A chapter operation as one step: the board and page state go to the session, a changed chapter-to-act map to the project. */
export function editChapters(core: PlannerCore, op: (scope: ChapterScope) => ChapterScope, undo: UndoRule = "push"): void {
  if (!core.board()) return;
  const before = chapterActMap(core);
  const fanned = core.ui.expandedChapters;
  let map: Record<string, string> | null = null;
  let open: string[] | undefined;
  core.apply((s) => {
    const out = op({ ...s, chapterActMap: before, expandedChapters: [...fanned] });
    map = out.chapterActMap;
    open = out.expandedChapters;
    // The map goes to the project and the fanned chapters to the page state, below.
    const { chapterActMap: _map, expandedChapters: _open, ...rest } = out;
    return { ...s, ...rest };
  }, undo);
  const after = map as Record<string, string> | null;
  if (after && !sameStringMap(after, before)) core.deps.session.setChapterActMap?.(after);
  const nowOpen = open as string[] | undefined;
  if (nowOpen && (nowOpen.length !== fanned.length || nowOpen.some((c, i) => c !== fanned[i]))) core.setUi({ expandedChapters: nowOpen });
}

/** Fans a chapter out in the Chapters view, or folds it back. */
export function toggleChapterFanned(core: PlannerCore, chapter: string): void {
  const list = core.ui.expandedChapters;
  core.setUi({ expandedChapters: list.includes(chapter) ? list.filter((c) => c !== chapter) : [...list, chapter] });
}

/**
 * A title clean-up or smart quotes from the menu as one undo step: the
 * titles (and synopses or chapter names, by the command) of the active
 * board, with the chapter-to-act map and the fanned chapters following any
 * renamed chapter. `names` are the project's names for the names pass.
 */
export function cleanUpTitles(core: PlannerCore, command: TitleCommand, names: readonly string[] = []): void {
  editChapters(core, (s) => applyTitleCommand(s, command, names), "push");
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

/**
 * A stacked card's chapter chosen in its picker: as for a slot's card, a name
 * that other cards already use opens the conflict question (its container
 * form when the slot has no chapter); otherwise the card takes the name as
 * its own tag, back in the chapters (or loses its own tag for null).
 */
export function chooseStackChapter(core: PlannerCore, slot: number, stack: number, name: string | null): void {
  const board = core.board();
  if (!board || slot < 0 || slot >= slotCount(board) || stack < 0) return;
  const next = typeof name === "string" && name.trim() !== "" ? name.trim() : null;
  const tag = board.stackChapterTags?.[slot]?.[stack];
  const own = typeof tag === "string" && tag !== "" ? tag : null;
  if (next === null) {
    if (own !== null) core.editBoard((b) => setStackField(b, "stackChapterTags", slot, stack, null));
    return;
  }
  const titles = fieldOf(board, "stackTitles")[slot];
  const title = Array.isArray(titles) ? titles[stack] : null;
  const request: ConflictRequest = { name: next, slotIdx: slot, stackIdx: stack, title: typeof title === "string" ? title : "" };
  if (next !== own && chapterUsedBesidesBeat(board, next, slot, stack)) {
    requestChapterConflict(core, request);
    return;
  }
  editChapters(core, (s) => applyChapterName(s, request, next), "none");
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

/** True when a card other than this stacked one carries the chapter (any slot, or another stacked card). */
function chapterUsedBesidesBeat(board: Board, chapter: string, slot: number, stack: number): boolean {
  const index = chapterIndexOf(board);
  return (
    chapterPrimaries(index, chapter).length > 0 || chapterBeats(index, chapter).some((b) => b.slotIdx !== slot || b.stackIdx !== stack)
  );
}

/** True when a card other than the slot's own carries the chapter (another slot, or any stacked card). */
function chapterUsedElsewhere(board: Board, chapter: string, slot: number): boolean {
  const index = chapterIndexOf(board);
  return chapterPrimaries(index, chapter).some((s) => s !== slot) || chapterBeats(index, chapter).length > 0;
}
