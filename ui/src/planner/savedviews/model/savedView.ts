// A saved view: which tracks of one board are shown and at what card
// height, remembered by track title so it survives slots moving. Records
// come from files and storage, so every one passes `normaliseSavedView`.

import type { CardHeight } from "../../model";
import { isPlainObject } from "../../../kit/json";

/** What a view does with a track it does not name. */
export type NewTrackPolicy = "hide" | "show";

/** One track's entry in a view. */
export interface ViewTrack {
  height: CardHeight;
  hidden: boolean;
}

export interface SavedView {
  id: string;
  name: string;
  boardId: string;
  boardName: string;
  /** By track title; the untitled first track is `MAIN_TRACK`. */
  tracks: Record<string, ViewTrack>;
  newTrackPolicy: NewTrackPolicy;
  createdAt: number;
}

/** The title a view gives the untitled first track. */
export const MAIN_TRACK = "Main Track";

/** The name of a view saved without one. */
export const UNTITLED_VIEW = "Untitled View";

const HEIGHTS: readonly string[] = ["full", "mini", "compact"];

export function isCardHeight(v: unknown): v is CardHeight {
  return typeof v === "string" && HEIGHTS.includes(v);
}

/** A new view id: "sv-", the time in milliseconds, "-" and five random base-36 characters. */
export function newViewId(now: number = Date.now(), random: () => number = Math.random): string {
  let tail = "";
  while (tail.length < 5) tail += Math.floor(random() * 36).toString(36);
  return `sv-${now}-${tail.slice(0, 5)}`;
}

function normaliseTracks(raw: unknown): Record<string, ViewTrack> {
  const out: Record<string, ViewTrack> = {};
  if (!isPlainObject(raw)) return out;
  for (const [title, entry] of Object.entries(raw)) {
    if (!isPlainObject(entry)) continue;
    out[title] = { height: isCardHeight(entry.height) ? entry.height : "full", hidden: entry.hidden === true };
  }
  return out;
}

/** A stored view, or null when it is not one (no id). Missing parts take their defaults. */
export function normaliseSavedView(raw: unknown): SavedView | null {
  if (!isPlainObject(raw) || typeof raw.id !== "string" || raw.id === "") return null;
  const name = typeof raw.name === "string" && raw.name.trim() !== "" ? raw.name : UNTITLED_VIEW;
  return {
    id: raw.id,
    name,
    boardId: typeof raw.boardId === "string" ? raw.boardId : "",
    boardName: typeof raw.boardName === "string" ? raw.boardName : "",
    tracks: normaliseTracks(raw.tracks),
    newTrackPolicy: raw.newTrackPolicy === "show" ? "show" : "hide",
    createdAt: typeof raw.createdAt === "number" && Number.isFinite(raw.createdAt) ? raw.createdAt : 0,
  };
}

/** A stored list of views: the records that read as views, one per id. */
export function normaliseSavedViews(raw: unknown): SavedView[] {
  if (!Array.isArray(raw)) return [];
  const seen = new Set<string>();
  const out: SavedView[] = [];
  for (const r of raw) {
    const v = normaliseSavedView(r);
    if (v && !seen.has(v.id)) {
      seen.add(v.id);
      out.push(v);
    }
  }
  return out;
}
