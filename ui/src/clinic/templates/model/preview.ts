// The hover preview of a sheet: where it sits beside its tile, and the beats
// it lists grouped under the acts.

import { actCount } from "./templateSheet";

/** What the preview reads of a sheet or a custom template. */
export interface PreviewSheet {
  beats: readonly string[];
  actMarkers: readonly number[];
  actLabels: readonly string[] | null;
}

export const PREVIEW_WIDTH = 340;
/** Hover time before a preview opens. */
export const PREVIEW_OPEN_MS = 450;
/** A preview closed less than this long ago lets the next open at once. */
export const PREVIEW_REOPEN_MS = 600;

const GAP = 10;
const EDGE = 8;

export interface Rect {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** Where the preview goes: its left, top and greatest height. */
export interface PreviewPlace {
  left: number;
  top: number;
  maxHeight: number;
}

/**
 * Right of the tile when it fits within 8 px of the right edge, else left of
 * it within 8 px of the left edge, else centred below it (above when below
 * runs past the bottom); then the top is kept below the inset and the bottom
 * 8 px from the window's bottom, the inset winning when both cannot hold.
 */
export function previewPlace(tile: Rect, height: number, viewport: { width: number; height: number }, topInset: number): PreviewPlace {
  const maxHeight = Math.max(0, viewport.height - topInset - EDGE);
  const h = Math.min(height, maxHeight);
  let left: number;
  let top = tile.top;
  if (tile.left + tile.width + GAP + PREVIEW_WIDTH <= viewport.width - EDGE) left = tile.left + tile.width + GAP;
  else if (tile.left - GAP - PREVIEW_WIDTH >= EDGE) left = tile.left - GAP - PREVIEW_WIDTH;
  else {
    left = tile.left + tile.width / 2 - PREVIEW_WIDTH / 2;
    top = tile.top + tile.height + GAP;
    if (top + h > viewport.height - EDGE) top = tile.top - GAP - h;
  }
  if (top + h > viewport.height - EDGE) top = viewport.height - EDGE - h;
  if (top < topInset) top = topInset;
  return { left, top, maxHeight };
}

/** One act of the preview: its heading (null for an ungrouped list) and its beats with their numbers from 1. */
export interface PreviewAct {
  heading: string | null;
  beats: { number: number; text: string }[];
}

/** The preview's count line: beats, and acts when there is more than one. */
export function previewCountLine(sheet: PreviewSheet): string {
  const acts = actCount(sheet);
  return `${sheet.beats.length} beats${acts > 1 ? ` · ${acts} acts` : ""}`;
}

/** The beats numbered from 1 (empty beats skipped, numbers kept), under their acts when the sheet has markers and labels. */
export function previewActs(sheet: PreviewSheet): PreviewAct[] {
  const numbered = sheet.beats.map((text, i) => ({ number: i + 1, text })).filter((b) => b.text.trim() !== "");
  const positive = [...new Set(sheet.actMarkers.filter((m) => m > 0))].sort((a, b) => a - b);
  const labels = sheet.actLabels ?? [];
  if (positive.length === 0 || labels.length === 0) return [{ heading: null, beats: numbered }];
  const bounds = [0, ...positive];
  const acts: PreviewAct[] = [];
  bounds.forEach((from, k) => {
    const to = k + 1 < bounds.length ? bounds[k + 1] : Infinity;
    const beats = numbered.filter((b) => b.number - 1 >= from && b.number - 1 < to);
    if (beats.length > 0) acts.push({ heading: labels[k] || `Act ${k + 1}`, beats });
  });
  return acts;
}
