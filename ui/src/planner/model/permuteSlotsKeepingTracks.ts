// Moving cards by hand changes slot positions while track titles stay where
// the writer put them. Everything tied to a card follows the card through
// the slot map; everything keyed by a track (its card height, whether it is
// collapsed) follows its title.

import { slotCount, type Board } from "./board";
import type { CardHeight } from "./cardData";
import { permuteSlots } from "./permuteSlots";
import type { RemapOptions, SlotScope } from "./slotMap";

function titleKeyMap(before: readonly (string | null | undefined)[], after: readonly (string | null)[]): (key: number) => number | null {
  const at = new Map<string, number>();
  after.forEach((t, i) => {
    if (typeof t === "string" && !at.has(t)) at.set(t, i);
  });
  return (key) => {
    if (key < 0) return key;
    const title = before[key];
    return typeof title === "string" ? (at.get(title) ?? null) : null;
  };
}

/**
 * The scope with its slots in a new order (entry i is the old index that
 * becomes slot i, null for a new empty slot) and the track titles given by
 * `titlesAfter`: cards, stacks, chapter orders, story and structure markers,
 * arcs, quick notes and the template start slot follow their slots; track
 * heights and collapsed tracks follow their titles.
 */
export function permuteSlotsKeepingTracks(
  scope: SlotScope,
  order: readonly (number | null)[],
  titlesAfter: readonly (string | null)[],
  options: RemapOptions = {},
): SlotScope {
  const before = scope.board;
  const moved = permuteSlots(scope, order, options);
  const titles = [...titlesAfter];
  while (titles.length < order.length) titles.push(null);
  titles.length = order.length;
  const board: Board = { ...moved.board, chapterTitles: titles };
  const keyOf = titleKeyMap(before.chapterTitles ?? [], titles);
  if (before.trackHeights) {
    const heights: Record<string, CardHeight> = {};
    for (const [key, h] of Object.entries(before.trackHeights)) {
      const k = keyOf(Number(key));
      if (k !== null && Number.isFinite(k)) heights[String(k)] = h;
    }
    board.trackHeights = heights;
  }
  const out: SlotScope = { ...moved, board };
  if (scope.collapsedTracks) {
    const keys = scope.collapsedTracks.map(keyOf).filter((k): k is number => k !== null);
    out.collapsedTracks = [...new Set(keys)];
  }
  return out;
}

/** The track titles of a board, one per slot (null where none). */
export function trackTitlesOf(board: Board): (string | null)[] {
  const n = slotCount(board);
  const src = board.chapterTitles ?? [];
  const out: (string | null)[] = [];
  for (let i = 0; i < n; i++) out.push(typeof src[i] === "string" ? (src[i] as string) : null);
  return out;
}
