// Older and hostile files made into the record this version works with:
// every id that can name storage checked first, boards filled out, card
// notes cut to the allowed HTML, quick notes given their placement fields
// and the repairs of the track titles reported.

import { newUuid } from "../../../kit/ids";
import {
  mintMissingUids,
  newBoard,
  normaliseBoard,
  normaliseNote,
  repairChapterTitles,
  slotCount,
  type Board,
} from "../../../planner/model";
import { isPlainObject } from "../../../kit/json";
import { checkProjectIds, type ReplacedId } from "../../record";
import { isCleanNoteMarkup } from "./cleanNoteMarkup";

/** What the upgrade needs from its caller. */
export interface UpgradeOptions {
  /** Cuts a note's HTML to the allowed elements and attributes. */
  sanitize: (html: string) => string;
  newId?: () => string;
  /** Hears the console notes of the upgrade (repaired track titles, replaced ids). */
  log?: (message: string) => void;
}

/** The record with its boards upgraded, the active board's id and every id that was replaced. */
export interface UpgradedProject {
  record: Record<string, unknown>;
  boards: Board[];
  activeId: string;
  replaced: ReplacedId[];
}

function sanitizeNote(note: unknown, sanitize: (html: string) => string): unknown {
  if (typeof note !== "string" || !note.includes("<")) return note;
  return isCleanNoteMarkup(note) ? note : sanitize(note);
}

/** A quick note with its placement fields as the board it is stored on expects them. */
export function upgradeQuickNote(note: Record<string, unknown>, boardId: string): Record<string, unknown> {
  return normaliseNote(note, boardId);
}

/** One board of an opened file upgraded; `raw` is the board as the file held it (for the title repair note). */
export function upgradeBoard(board: Board, raw: unknown, options: UpgradeOptions): Board {
  const out: Board = { ...board };
  if (Array.isArray(board.notes)) out.notes = board.notes.map((n) => sanitizeNote(n, options.sanitize) as string | null);
  if (Array.isArray(board.stackNotes)) {
    out.stackNotes = (board.stackNotes as unknown[]).map((list) =>
      Array.isArray(list) ? list.map((n) => sanitizeNote(n, options.sanitize)) : list,
    );
  }
  if (Array.isArray(board.stickyNotes)) {
    out.stickyNotes = board.stickyNotes.filter(isPlainObject).map((n) => upgradeQuickNote(n, board.id));
  }
  if (isPlainObject(raw)) {
    const repaired = repairChapterTitles(raw.chapterTitles, slotCount(board));
    if ((repaired.orphansCleared > 0 || repaired.cut > 0) && options.log) {
      options.log(
        `Track titles of "${board.name}" repaired: ${repaired.orphansCleared} repeated "Orphan Scenes" cleared, ${repaired.cut} past the last slot cut.`,
      );
    }
  }
  return mintMissingUids(out, options.newId ?? newUuid);
}

/**
 * The record of an opened file, upgraded in place of the one it was: ids
 * checked, one board named "Board" when the file has none, every board
 * upgraded, and the active board chosen (`activeId` when it names a board,
 * else the first).
 */
export function upgradeProject(value: Record<string, unknown>, options: UpgradeOptions): UpgradedProject {
  const newId = options.newId ?? newUuid;
  const { record, replaced } = checkProjectIds(value, newId);
  const rawBoards = Array.isArray(value.planners) ? value.planners : [];
  let boards = (Array.isArray(record.planners) ? record.planners : []).filter(
    (b): b is Board => isPlainObject(b) && Array.isArray((b as Board).slotIds),
  );
  if (boards.length === 0) {
    boards = [normaliseBoard(newBoard("Board", 3, newId), { newId }) as Board];
  } else {
    boards = boards.map((b, i) => upgradeBoard(b, rawBoards[i], options));
  }
  for (const r of replaced) {
    options.log?.(`Refused ${r.kind} id ${JSON.stringify(String(r.old)).slice(0, 80)}; ${r.next ? "given a fresh one" : "left out"}.`);
  }
  const wanted = record.activeId;
  const activeId = typeof wanted === "string" && boards.some((b) => b.id === wanted) ? wanted : boards[0].id;
  record.planners = boards;
  record.activeId = activeId;
  return { record, boards, activeId, replaced };
}
