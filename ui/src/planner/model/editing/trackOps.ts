// Editing the tracks of the active board: adding, renaming, deleting and
// clearing them, the fresh board of Start Fresh, and the rule that keeps one
// empty slot at the end of every track.

import { newUuid } from "../../../kit/ids";
import {
  ORPHAN_SCENES,
  DEFAULT_BOARD_NAME,
  hasTrackTitles,
  newBoard,
  slotCount,
  uniqueTrackTitle,
  type Board,
  type WritingStyle,
} from "../board";
import { BLANK_SCENE_CARD } from "../cardKinds";
import { clearSlot } from "../boardOperations";
import { readBoardIntoPage } from "../readBoardIntoPage";
import { addOrphanSlot, insertEmptySlot, noteIsAt, withCardAt } from "./slotOps";
import { arrayOf, hasCard, orphanTrack, permuteScope, trackByKey, tracksOf, type PageScope, type TrackKey } from "./pageScope";

export const NEW_TRACK = "New Track";

function titlesOf(board: Board): (string | null)[] {
  return arrayOf(board, "chapterTitles") as (string | null)[];
}

function otherTitles(board: Board, except: number | null): string[] {
  return titlesOf(board).filter((t, i): t is string => typeof t === "string" && i !== except);
}

/**
 * A new track. With a position, that slot's title becomes "New Track" (made
 * unique) with the style, when given. Without one, a track "Track <k + 1>" is
 * appended with as many empty slots as the last track had; a board without
 * titles first names its slot 0 "Track 1". The new track becomes active.
 */
export function addTrack(scope: PageScope, position?: number | null, style?: WritingStyle | null): PageScope {
  const board = scope.board;
  const n = slotCount(board);
  if (typeof position === "number" && position >= 0 && position < n) {
    const titles = titlesOf(board);
    const title = uniqueTrackTitle(NEW_TRACK, otherTitles(board, position));
    titles[position] = title;
    const next: Board = { ...board, chapterTitles: titles };
    if (style) next.trackStyles = { ...(board.trackStyles ?? {}), [title]: style };
    return { ...scope, board: next, activeTrack: position };
  }
  const titled = hasTrackTitles(board);
  const tracks = tracksOf(board);
  let count: number;
  let title: string;
  if (!titled) {
    count = Math.max(1, n);
    title = "Track 2";
  } else {
    const k = tracks.filter((t) => t.title !== null && t.title !== ORPHAN_SCENES).length + (typeof titlesOf(board)[0] === "string" ? 0 : 1);
    title = uniqueTrackTitle(`Track ${k + 1}`, otherTitles(board, null));
    const last = [...tracks].reverse().find((t) => t.title !== ORPHAN_SCENES) ?? tracks[tracks.length - 1];
    count = Math.max(1, last ? last.slots.length : 1);
  }
  let working: PageScope = scope;
  if (!titled && n > 0) {
    const titles = titlesOf(board);
    titles[0] = "Track 1";
    working = { ...working, board: { ...board, chapterTitles: titles } };
  }
  const start = n;
  for (let i = 0; i < count; i++) working = insertEmptySlot(working, start + i);
  const titles = titlesOf(working.board);
  titles[start] = uniqueTrackTitle(title, otherTitles(working.board, start));
  return { ...working, board: { ...working.board, chapterTitles: titles }, activeTrack: start };
}

/**
 * A track renamed: the trimmed name, or "New Track" when empty, made unique
 * among the other titles; the old title's style entry follows. Answers the
 * old and new titles so the page can update what names tracks elsewhere.
 */
export function renameTrack(scope: PageScope, position: number, name: string): { scope: PageScope; from: string | null; to: string } {
  const board = scope.board;
  const titles = titlesOf(board);
  const from = typeof titles[position] === "string" ? (titles[position] as string) : null;
  const wanted = name.trim() === "" ? NEW_TRACK : name.trim();
  const to = from === wanted ? wanted : uniqueTrackTitle(wanted, otherTitles(board, position));
  titles[position] = to;
  const next: Board = { ...board, chapterTitles: titles };
  if (from !== null && from !== to && board.trackStyles && from in board.trackStyles) {
    const styles = { ...board.trackStyles, [to]: board.trackStyles[from] };
    delete styles[from];
    next.trackStyles = styles;
  }
  return { scope: { ...scope, board: next, activeTrack: position }, from, to };
}

/** What deleting a track does with its scenes. */
export type DeleteTrackMode = "deleteScenes" | "keepScenes";

/**
 * A titled track removed: its slots deleted, or moved to the end of Orphan
 * Scenes (a new Orphan Scenes track at the end of the board when there is
 * none, or when it is the track deleted), losing their track title, chapter
 * tag and act tag. Act markers move with their cards; the active track is cleared.
 */
export function deleteTrack(scope: PageScope, key: TrackKey, mode: DeleteTrackMode): PageScope {
  const board = scope.board;
  const track = trackByKey(board, key);
  if (!track || track.key === null) return scope;
  const n = slotCount(board);
  const gone = new Set(track.slots);
  const rest = Array.from({ length: n }, (_, i) => i).filter((i) => !gone.has(i));
  let order: number[];
  let newOrphanAt: number | null = null;
  if (mode === "deleteScenes") order = rest;
  else {
    const orphan = track.title === ORPHAN_SCENES ? null : orphanTrack(board);
    if (orphan) {
      const last = orphan.slots[orphan.slots.length - 1];
      const cut = rest.indexOf(last) + 1;
      order = [...rest.slice(0, cut), ...track.slots, ...rest.slice(cut)];
    } else {
      order = [...rest, ...track.slots];
      newOrphanAt = rest.length;
    }
  }
  const styles = { ...(board.trackStyles ?? {}) };
  if (track.title !== null) delete styles[track.title];
  const heights = { ...(board.trackHeights ?? {}) };
  delete heights[String(key)];
  const before: PageScope = {
    ...scope,
    board: { ...board, trackStyles: styles, trackHeights: heights },
    collapsedTracks: (scope.collapsedTracks ?? []).filter((k) => k !== key),
  };
  let out = permuteScope(before, order, { actMarkers: "carry" });
  if (mode === "keepScenes") {
    const moved = order.map((old, i) => (gone.has(old) ? i : -1)).filter((i) => i >= 0);
    const titles = titlesOf(out.board);
    const chapters = arrayOf(out.board, "slotChapterTags");
    const acts = arrayOf(out.board, "slotActTags");
    for (const i of moved) {
      titles[i] = null;
      chapters[i] = null;
      acts[i] = null;
    }
    if (newOrphanAt !== null && moved.length > 0) titles[newOrphanAt] = ORPHAN_SCENES;
    out = { ...out, board: { ...out.board, chapterTitles: titles, slotChapterTags: chapters as (string | null)[], slotActTags: acts } };
  }
  return { ...out, activeTrack: null };
}

/** Which track Clear Track works on: the whole board when it has no titles, else the active track, else none. */
export function clearTrackTarget(scope: PageScope): { key: TrackKey | null; title: string | null; slots: number[] } | "select-first" {
  const board = scope.board;
  if (!hasTrackTitles(board)) return { key: null, title: null, slots: Array.from({ length: slotCount(board) }, (_, i) => i) };
  const track = trackByKey(board, scope.activeTrack);
  if (!track) return "select-first";
  return { key: track.heightKey, title: track.title, slots: [...track.slots] };
}

function carriedChapters(board: Board, slots: Iterable<number>): Set<string> {
  const out = new Set<string>();
  const tags = board.slotChapterTags ?? [];
  const stackTags = (board.stackChapterTags ?? []) as unknown[];
  for (const s of slots) {
    const t = tags[s];
    if (typeof t === "string" && t !== "") out.add(t);
    const list = stackTags[s];
    if (Array.isArray(list)) for (const x of list) if (typeof x === "string" && x !== "") out.add(x);
  }
  return out;
}

/**
 * The active track emptied: a first slot that carries the title stays, empty,
 * with its title; every other slot of the track goes. Chapters whose every
 * card was on the track leave the chapter order; chapters carried elsewhere,
 * or by no card at all, stay. Records outside the board are not touched.
 */
export function clearTrack(scope: PageScope): PageScope {
  const target = clearTrackTarget(scope);
  if (target === "select-first") return scope;
  const board = scope.board;
  const n = slotCount(board);
  const titles = titlesOf(board);
  const keepFirst = target.slots.length > 0 && typeof titles[target.slots[0]] === "string";
  const removed = new Set(keepFirst ? target.slots.slice(1) : target.slots);
  const inTrack = new Set(target.slots);
  const outside = Array.from({ length: n }, (_, i) => i).filter((i) => !inTrack.has(i));
  const onTrack = carriedChapters(board, target.slots);
  const elsewhere = carriedChapters(board, outside);
  let working: PageScope = scope;
  if (keepFirst) {
    const first = target.slots[0];
    let emptied = clearSlot(board, first);
    const modes = arrayOf(emptied, "slotModes", "writing");
    modes[first] = "writing";
    emptied = { ...emptied, slotModes: modes as Board["slotModes"] };
    working = {
      ...working,
      board: emptied,
      stickyNotes: (working.stickyNotes ?? []).map((note) =>
        noteIsAt(note, board.id, first) ? { ...note, slotIndex: null, stackPos: null, cardUid: null } : note,
      ),
      expandedSlots: working.expandedSlots.filter((s) => s !== first),
    };
  }
  const order = Array.from({ length: n }, (_, i) => i).filter((i) => !removed.has(i));
  let out = permuteScope(working, order, { actMarkers: "keep" });
  if (board.chapterOrder) {
    out = { ...out, board: { ...out.board, chapterOrder: board.chapterOrder.filter((c) => !onTrack.has(c) || elsewhere.has(c)) } };
  }
  if (!hasTrackTitles(out.board)) out = { ...out, board: readBoardIntoPage(out.board) };
  return out;
}

/** The one board of Start Fresh: "Board" with "Track 1" (three empty slots) and Orphan Scenes holding a Blank Scene Card. */
export function freshProjectBoard(newId: () => string = newUuid): Board {
  const board = newBoard(DEFAULT_BOARD_NAME, 4, newId);
  board.chapterTitles = ["Track 1", null, null, ORPHAN_SCENES];
  board.actMarkers = [1, 2];
  const withCard = withCardAt(board, 3, BLANK_SCENE_CARD, newId());
  return readBoardIntoPage(withCard);
}

function trackHasEmpty(board: Board, slots: readonly number[]): boolean {
  return slots.some((s) => !hasCard(board, s));
}

/**
 * One step of the rule that every track ends in an empty slot: the untitled
 * first track first, then each titled track in order; at most one slot is
 * added. Answers the scope unchanged when every track has an empty slot.
 */
export function ensureEmptySlotStep(scope: PageScope): PageScope {
  const board = scope.board;
  const tracks = tracksOf(board);
  const first = tracks[0];
  if (first && first.key === null && first.slots.length > 0 && !trackHasEmpty(board, first.slots)) {
    return insertEmptySlot(scope, first.slots[first.slots.length - 1] + 1);
  }
  for (const t of tracks) {
    if (t.key === null || trackHasEmpty(board, t.slots)) continue;
    if (t.title === ORPHAN_SCENES) return addOrphanSlot(scope, "empty").scope;
    return insertEmptySlot(scope, t.slots[t.slots.length - 1] + 1);
  }
  return scope;
}

/** The rule run until it settles (each run adds at most one slot, so a track count bounds it). */
export function ensureEmptySlots(scope: PageScope): PageScope {
  let out = scope;
  const limit = tracksOf(scope.board).length + 1;
  for (let i = 0; i < limit; i++) {
    const next = ensureEmptySlotStep(out);
    if (next === out) break;
    out = next;
  }
  return out;
}
