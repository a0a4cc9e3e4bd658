// Where the lanes draw the board's story markers and how a marker is changed
// in place: each marker sits before the slot at its position, and those past
// the board's last slot follow the last lane's last card.

import { slotCount, type Board, type StoryMarker } from "./board";

/** One marker as a lane draws it: its place in the board's list, its id (when it has one) and the record. */
export interface LaneMarker {
  index: number;
  id: string | null;
  marker: StoryMarker;
}

/** Names one marker of the board: its place in the list, checked against its id so that a stale reference changes nothing. */
export interface MarkerRef {
  index: number;
  id: string | null;
}

/** The width a marker strip takes in its lane, its gap included. */
export const MARKER_PX = 40;

/** The width of the drop strip before a slot while a marker is dragged or placed, its gap included. */
export const MARKER_STRIP_PX = 20;

/** The text a marker shows: its label, or "·" when it has none. */
export function markerText(marker: StoryMarker): string {
  const label = typeof marker.label === "string" ? marker.label : "";
  return label.trim() === "" ? "·" : label;
}

function idOf(marker: StoryMarker): string | null {
  return typeof marker.id === "string" && marker.id !== "" ? marker.id : null;
}

function listOf(board: Board): readonly StoryMarker[] {
  return Array.isArray(board.storyMarkers) ? board.storyMarkers : [];
}

/** The markers of a board grouped by the slot they stand before; key -1 holds those past the last slot. */
export function markersBySlot(board: Board): ReadonlyMap<number, readonly LaneMarker[]> {
  const n = slotCount(board);
  const out = new Map<number, LaneMarker[]>();
  listOf(board).forEach((marker, index) => {
    if (typeof marker.position !== "number" || !Number.isFinite(marker.position)) return;
    const at = marker.position >= n ? -1 : Math.max(0, Math.floor(marker.position));
    const group = out.get(at) ?? [];
    group.push({ index, id: idOf(marker), marker });
    out.set(at, group);
  });
  return out;
}

/** The board with one marker changed (`change` answers the new record, or null to remove it); null when the reference no longer matches. */
export function changeMarker(board: Board, ref: MarkerRef, change: (marker: StoryMarker) => StoryMarker | null): Board | null {
  const list = listOf(board);
  const old = list[ref.index];
  if (!old || idOf(old) !== ref.id) return null;
  const next = change(old);
  if (next === old) return null;
  const markers = next === null ? list.filter((_, i) => i !== ref.index) : list.map((m, i) => (i === ref.index ? next : m));
  return { ...board, storyMarkers: markers };
}

/** The marker with a new label; the same record when the label is unchanged. */
export function withLabel(label: string): (marker: StoryMarker) => StoryMarker {
  return (marker) => (marker.label === label ? marker : { ...marker, label });
}

/** The marker in a new colour and/or style; the same record when neither changes. */
export function withLook(look: { color?: string; style?: "solid" | "faint" }): (marker: StoryMarker) => StoryMarker {
  return (marker) => {
    const color = look.color ?? marker.color;
    const style = look.style ?? marker.style;
    return color === marker.color && style === marker.style ? marker : { ...marker, color, style };
  };
}
