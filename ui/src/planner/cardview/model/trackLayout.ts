// The track layout the card-view popover edits: each track's own height and
// whether it is hidden. Hidden tracks are the page's collapsed tracks; own
// heights are the board's `trackHeights`. Pure: every change is a new layout.

import { groupTracks, laneCardCount, MAIN_TRACK_NAME, ORPHAN_SCENES, type Board, type CardHeight, type TrackHeights } from "../../model";

/** One track as the layout sees it. */
export interface TrackLayoutRow {
  /** The track key: its title's slot, -1 for the untitled first track. */
  key: number;
  /** The title shown ("Main Track" for the untitled first track). */
  title: string;
  /** The track's own height, or null when it follows the master height. */
  height: CardHeight | null;
  hidden: boolean;
  /** Its primary and stacked cards. */
  cards: number;
  /** Titled tracks other than Orphan Scenes can be moved. */
  movable: boolean;
}

/** Every track's own height and the hidden tracks. */
export interface TrackLayout {
  heights: TrackHeights;
  hidden: readonly number[];
}

/** What a row of the Per Track section highlights. */
export type RowMark = CardHeight | "hide";

/** The board's tracks in board order with their layout. */
export function layoutRows(board: Board, layout: TrackLayout): TrackLayoutRow[] {
  return groupTracks(board).map((t) => ({
    key: t.heightKey,
    title: t.title ?? MAIN_TRACK_NAME,
    height: layout.heights[String(t.heightKey)] ?? null,
    hidden: layout.hidden.includes(t.heightKey),
    cards: laneCardCount(board, t.slots),
    movable: t.title !== null && t.title !== ORPHAN_SCENES,
  }));
}

/** The row's highlighted button: Hide when hidden, else its own height, else the master height. */
export function rowMark(row: Pick<TrackLayoutRow, "height" | "hidden">, master: CardHeight): RowMark {
  return row.hidden ? "hide" : (row.height ?? master);
}

const without = (keys: readonly number[], key: number) => keys.filter((k) => k !== key);

/** The track gets its own height and is shown. */
export function setTrackHeight(layout: TrackLayout, key: number, height: CardHeight): TrackLayout {
  return { heights: { ...layout.heights, [String(key)]: height }, hidden: without(layout.hidden, key) };
}

/** The track is hidden; its own height stays. */
export function hideTrack(layout: TrackLayout, key: number): TrackLayout {
  return layout.hidden.includes(key) ? layout : { ...layout, hidden: [...layout.hidden, key] };
}

/** True when the track is the only one shown. */
export function isSoloed(layout: TrackLayout, keys: readonly number[], key: number): boolean {
  return !layout.hidden.includes(key) && keys.every((k) => k === key || layout.hidden.includes(k));
}

/** Solo: a soloed track shows every track again; any other hides all but it. */
export function soloTrack(layout: TrackLayout, keys: readonly number[], key: number): TrackLayout {
  return { ...layout, hidden: isSoloed(layout, keys, key) ? [] : without(keys, key) };
}

/** Every track at one height, all shown (a column heading). */
export function setEveryHeight(keys: readonly number[], height: CardHeight): TrackLayout {
  return { heights: Object.fromEntries(keys.map((k) => [String(k), height])), hidden: [] };
}

/** Every track hidden; own heights stay. */
export function hideEvery(layout: TrackLayout, keys: readonly number[]): TrackLayout {
  return { ...layout, hidden: [...keys] };
}

/** Every track shown; own heights stay. */
export function showEvery(layout: TrackLayout): TrackLayout {
  return { ...layout, hidden: [] };
}

/** No track has settings of its own: all follow the master view. */
export const RESET_LAYOUT: TrackLayout = { heights: {}, hidden: [] };
