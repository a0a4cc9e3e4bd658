// Writing styles of boards and tracks, and when changing one must ask first
// because notes already written in the other form would be converted.

import { isScriptHtml, isScriptLike, noteHasText } from "../../writer/model";
import { trackTitleAt, type Board, type WritingStyle } from "./board";

/** A board's style: its own, else "script" when any of its notes is screenplay HTML, else "book". */
export function effectiveBoardStyle(board: Board): WritingStyle {
  if (board.writingStyle) return board.writingStyle;
  const notes = board.notes ?? [];
  if (notes.some((n) => isScriptHtml(n))) return "script";
  const stacked = (board.stackNotes ?? []) as unknown[];
  return stacked.some((list) => Array.isArray(list) && list.some((n) => typeof n === "string" && isScriptHtml(n))) ? "script" : "book";
}

/** Notes with text on cards not in research mode, split into prose and screenplay; for a track only its cards. */
export function noteFormCounts(board: Board, track?: string | null): { prose: number; screenplay: number } {
  const counts = { prose: 0, screenplay: 0 };
  const count = (note: unknown) => {
    if (typeof note !== "string" || !noteHasText(note)) return;
    if (isScriptHtml(note)) counts.screenplay++;
    else counts.prose++;
  };
  const n = board.slotIds.length;
  const stackNotes = (board.stackNotes ?? []) as unknown[];
  for (let i = 0; i < n; i++) {
    if (track !== undefined && trackTitleAt(board, i) !== track) continue;
    if (board.slotModes?.[i] === "research") continue;
    count(board.notes?.[i]);
    const list = stackNotes[i];
    if (!Array.isArray(list)) continue;
    list.forEach((note, j) => {
      if (board.stackModes?.[i]?.[j] !== "research") count(note);
    });
  }
  return counts;
}

/** True when moving from one style to another would leave notes in the other form, so the writer is asked first. */
export function styleChangeNeedsConfirm(from: WritingStyle, to: WritingStyle, counts: { prose: number; screenplay: number }): boolean {
  if (isScriptLike(from) === isScriptLike(to)) return false;
  return isScriptLike(to) ? counts.prose > 0 : counts.screenplay > 0;
}

/** The board with a track's own style set, or removed (null: the track uses the board's style). */
export function setTrackStyle(board: Board, title: string, style: WritingStyle | null): Board {
  const styles = { ...(board.trackStyles ?? {}) };
  if (style) styles[title] = style;
  else delete styles[title];
  return { ...board, trackStyles: styles };
}
