// Story markers dropped on the board: a dragged marker moves before the slot
// it lands on; a new one is made there in the last colour and style used.

import type { Board, StoryMarker } from "../../model/board";
import { CHAPTER_PALETTE } from "../../model/chapterIndex";

/** Browser-storage keys of the look of the last marker made. */
export const LAST_MARKER_COLOR_KEY = "qm-last-marker-color";
export const LAST_MARKER_STYLE_KEY = "qm-last-marker-style";

/** The label of a new marker. */
export const NEW_MARKER_LABEL = "Day 1";

export type MarkerStyle = "solid" | "faint";

/** A marker drag: an existing marker by id, or the mode that places a new one. */
export type MarkerDrag = { kind: "move"; markerId: string } | { kind: "new" };

/** The look new markers take. */
export interface MarkerLook {
  color: string;
  style: MarkerStyle;
}

const HEX = /^#[0-9a-fA-F]{3,8}$/;

/** The look of new markers from what storage holds: a stored hex colour, else the first chapter colour; "faint" only when stored. */
export function lastMarkerLook(read: (key: string) => string | null): MarkerLook {
  const color = read(LAST_MARKER_COLOR_KEY);
  return {
    color: typeof color === "string" && HEX.test(color.trim()) ? color.trim() : CHAPTER_PALETTE[0],
    style: read(LAST_MARKER_STYLE_KEY) === "faint" ? "faint" : "solid",
  };
}

/** A marker id: "m-", the time in milliseconds, "-" and random base-36 characters. */
export function newMarkerId(now: number, random: () => number = Math.random): string {
  return `m-${now}-${random().toString(36).slice(2, 8) || "0"}`;
}

/** What placing a marker needs. */
export interface MarkerDropContext {
  now: number;
  look: MarkerLook;
  random?: () => number;
}

/**
 * The board with the dragged marker moved before slot `position` (losing any
 * stack position), or with a new marker there; null when nothing changes.
 */
export function dropStoryMarker(
  board: Board,
  drag: MarkerDrag,
  position: number,
  ctx: MarkerDropContext,
): { board: Board; markerId: string } | null {
  if (!Number.isInteger(position) || position < 0) return null;
  const markers = Array.isArray(board.storyMarkers) ? board.storyMarkers : [];
  if (drag.kind === "new") {
    const marker: StoryMarker = {
      id: newMarkerId(ctx.now, ctx.random),
      label: NEW_MARKER_LABEL,
      color: ctx.look.color,
      position,
      style: ctx.look.style,
    };
    return { board: { ...board, storyMarkers: [...markers, marker] }, markerId: marker.id as string };
  }
  const i = markers.findIndex((m) => m.id === drag.markerId);
  if (i < 0) return null;
  const old = markers[i];
  const hasStack = "stackPos" in old || "stackIdx" in old;
  if (old.position === position && !hasStack) return null;
  const moved: StoryMarker = { ...old, position };
  delete moved.stackPos;
  delete moved.stackIdx;
  const next = [...markers];
  next[i] = moved;
  return { board: { ...board, storyMarkers: next }, markerId: drag.markerId };
}
