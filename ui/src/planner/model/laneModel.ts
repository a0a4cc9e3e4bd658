// What the Develop view draws: one lane per track in board order with
// Orphan Scenes apart above them, each with its slots, and the lane's own
// search of Orphan Scenes.

import { holdsWholeWord } from "../../kit/wordPattern";
import { ORPHAN_SCENES, groupTracks, slotCount, type Board, type Track } from "./board";
import { noteHtmlToText } from "../../writer/model";
import { trackHeightOf, type CardHeight } from "./cardData";

/** One lane of the board. */
export interface Lane {
  key: number;
  title: string | null;
  isOrphan: boolean;
  collapsed: boolean;
  height: CardHeight;
  slots: readonly number[];
}

/** The lanes of a board: the Orphan Scenes lane (or null) and the track lanes in board order. */
export function boardLanes(
  board: Board,
  collapsed: readonly number[],
  master: CardHeight,
  shown: number = slotCount(board),
): { orphan: Lane | null; tracks: Lane[] } {
  const tracks = groupTracks(board, shown);
  const toLane = (t: Track): Lane => ({
    key: t.heightKey,
    title: t.title,
    isOrphan: t.title === ORPHAN_SCENES,
    collapsed: collapsed.includes(t.heightKey),
    height: trackHeightOf(board, t.heightKey, master),
    slots: t.slots,
  });
  const lanes = tracks.map(toLane);
  return { orphan: lanes.find((l) => l.isOrphan) ?? null, tracks: lanes.filter((l) => !l.isOrphan) };
}

/** The conditions of the Orphan Scenes search. */
export interface OrphanSearch {
  text?: string;
  act?: string | null;
  character?: string | null;
  location?: string | null;
}

const wholeWord = (haystack: string, word: string): boolean => holdsWholeWord(haystack, word.trim(), true);

/** True when a slot passes every active condition of the Orphan Scenes search. */
export function passesOrphanSearch(board: Board, slot: number, search: OrphanSearch): boolean {
  const title = board.titles?.[slot] ?? "";
  const note = noteHtmlToText(board.notes?.[slot] ?? "");
  const chars = (board.sceneChars?.[slot] ?? []) as string[];
  const location = board.slotLocations?.[slot] ?? null;
  if (search.act && (board.slotActTags as unknown[] | undefined)?.[slot] !== search.act) return false;
  if (search.character) {
    const c = search.character;
    if (!chars.includes(c) && !wholeWord(title ?? "", c) && !wholeWord(note, c)) return false;
  }
  if (search.location && location !== search.location) return false;
  const text = (search.text ?? "").trim().toLowerCase();
  if (text !== "") {
    const fields = [title ?? "", note, chars.join(" "), location ?? ""].map((f) => f.toLowerCase());
    if (!fields.some((f) => f.includes(text))) return false;
  }
  return true;
}

/** The number of slot and stacked cards on the slots of a lane. */
export function laneCardCount(board: Board, slots: readonly number[]): number {
  let n = 0;
  for (const s of slots) {
    if (board.slotIds[s] !== null && board.slotIds[s] !== undefined) n++;
    const stack = board.slotStacks?.[s];
    if (Array.isArray(stack)) n += stack.length;
  }
  return n;
}

/** The width a slot takes in its lane: its card and, when its stack is laid out, each stacked card, with the gap after each. */
export const CELL_PX = 212;

/** The part of a lane's row to draw: items `first` to `last` and the room the others take before and after. */
export interface LaneWindow {
  first: number;
  last: number;
  before: number;
  after: number;
}

/**
 * The items of a row of the given widths that fall within the scrolled view,
 * with `overscan` pixels more on each side; everything else is left to spacers.
 */
export function laneWindow(widths: readonly number[], scrollLeft: number, viewport: number, overscan = 600): LaneWindow {
  const n = widths.length;
  if (n === 0) return { first: 0, last: -1, before: 0, after: 0 };
  const from = Math.max(0, scrollLeft - overscan);
  const to = scrollLeft + Math.max(viewport, 0) + overscan;
  let x = 0;
  let first = -1;
  let last = -1;
  let before = 0;
  for (let i = 0; i < n; i++) {
    const end = x + widths[i];
    if (first === -1 && end > from) {
      first = i;
      before = x;
    }
    if (x < to) last = i;
    x = end;
  }
  if (first === -1) return { first: n, last: n - 1, before: x, after: 0 };
  let drawn = 0;
  for (let i = first; i <= last; i++) drawn += widths[i];
  return { first, last, before, after: Math.max(0, x - before - drawn) };
}
