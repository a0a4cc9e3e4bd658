// Glance mode's index: the board's filled slots as small tiles, grouped by
// track in display order, or chapter by chapter in the Chapters view, with
// each story marker before the first tile at or after its place.

import { chapterIndexOf, chapterNames, chapterSequence, slotCount, type Board, type StoryMarker } from "../../model";
import { boardLabels, chapterLabels, tracksInDisplayOrder } from "../../chapters";

/** One tile or one marker of a group, in the order drawn. */
export type GlanceItem =
  { kind: "tile"; slot: number; label: string; subLabel: string | null } | { kind: "marker"; marker: StoryMarker; index: number };

/** A titled run of items. */
export interface GlanceGroup {
  key: string;
  title: string;
  items: GlanceItem[];
}

/** The index Glance draws. */
export interface GlanceIndex {
  groups: GlanceGroup[];
  /** Markers after every shown slot, drawn after the last group. */
  trailing: GlanceItem[];
  /** The board has no card at all. */
  empty: boolean;
}

/** What to draw the index from. */
export interface GlanceOptions {
  /** The Chapters view is on: group by chapter. */
  chapters: boolean;
  /** Titled tracks in the order the writer set, by title. */
  trackOrder?: readonly string[];
  /** False for a slot the filters hide; every slot passes without it. */
  passes?: (slot: number) => boolean;
}

function filled(board: Board, slot: number): boolean {
  return board.slotIds[slot] !== null && board.slotIds[slot] !== undefined;
}

/** The slot groups before markers: tracks in display order, or chapters in their order with their slots in reading order. */
function slotGroups(board: Board, options: GlanceOptions): { key: string; title: string; slots: number[] }[] {
  const shown = (s: number) => filled(board, s) && (options.passes?.(s) ?? true);
  if (!options.chapters) {
    return tracksInDisplayOrder(board, options.trackOrder ?? []).map((t) => ({
      key: `t${t.heightKey}`,
      title: t.title ?? "Main Track",
      slots: t.slots.filter(shown),
    }));
  }
  const index = chapterIndexOf(board);
  const seen = new Set<number>();
  return chapterNames(board).map((name) => {
    const slots: number[] = [];
    for (const p of chapterSequence(index, name)) {
      if (p.stack !== null || seen.has(p.slot) || !shown(p.slot)) continue;
      seen.add(p.slot);
      slots.push(p.slot);
    }
    return { key: `c:${name}`, title: name, slots };
  });
}

/** The Glance index of a board. */
export function glanceIndex(board: Board, options: GlanceOptions): GlanceIndex {
  const boardLabel = boardLabels(board, { trackOrder: options.trackOrder });
  const chapterLabel = options.chapters ? chapterLabels(board) : null;
  const groups = slotGroups(board, options).filter((g) => g.slots.length > 0);
  const drawn = groups.flatMap((g) => g.slots).sort((a, b) => a - b);

  // Each marker goes before the first drawn slot at or after its place, in board order.
  const before = new Map<number, GlanceItem[]>();
  const trailing: GlanceItem[] = [];
  const markers = (board.storyMarkers ?? []).map((marker, index) => ({ marker, index }));
  markers.sort((a, b) => a.marker.position - b.marker.position || a.index - b.index);
  const n = slotCount(board);
  for (const { marker, index } of markers) {
    const anchor = marker.position < n ? drawn.find((s) => s >= marker.position) : undefined;
    const item: GlanceItem = { kind: "marker", marker, index };
    if (anchor === undefined) trailing.push(item);
    else before.set(anchor, [...(before.get(anchor) ?? []), item]);
  }

  return {
    groups: groups.map((g) => ({
      key: g.key,
      title: g.title,
      items: g.slots.flatMap((slot): GlanceItem[] => {
        const own = boardLabel(slot);
        const chapter = chapterLabel?.labelOf(slot) ?? null;
        const tile: GlanceItem = chapter
          ? { kind: "tile", slot, label: chapter, subLabel: own }
          : { kind: "tile", slot, label: own, subLabel: null };
        return [...(before.get(slot) ?? []), tile];
      }),
    })),
    trailing,
    empty: !board.slotIds.some((_, s) => filled(board, s)),
  };
}
