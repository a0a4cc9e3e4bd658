// The board's own references to its slots: the chapters' reading orders, the
// story, structure and act markers, and the card heights of tracks (keyed by
// the slot of the track's title).

import type { Board, ChapterBeatRef, StoryMarker } from "./board";
import type { CardHeight } from "./cardData";
import type { PlaceFollower } from "./followCards";
import type { SlotCarrier } from "./slotCarriers";
import type { SlotMap, SlotScope } from "./slotMap";

function withBoard(scope: SlotScope, board: Board): SlotScope {
  return { ...scope, board };
}

function sortedMarkers(list: readonly number[], map: SlotMap): number[] {
  return [...new Set(list.map((k) => map.marker(k)))].sort((a, b) => a - b);
}

/**
 * The board with every chapter's slot order and beat order mapped entry by
 * entry (null drops an entry); with `dropEmptied` a chapter whose entries all
 * went leaves the orders.
 */
function mapOrders(
  board: Board,
  slotTo: (slot: number, kept: readonly number[]) => number | null,
  beatTo: (ref: ChapterBeatRef) => ChapterBeatRef | null,
  dropEmptied: boolean,
): Board {
  const out: Board = { ...board };
  const keeps = (before: readonly unknown[], after: readonly unknown[]) => !dropEmptied || after.length > 0 || before.length === 0;
  if (board.chapterSlotOrder) {
    const cso: Record<string, number[]> = {};
    for (const [chapter, slots] of Object.entries(board.chapterSlotOrder)) {
      if (!Array.isArray(slots)) continue;
      const next: number[] = [];
      for (const s of slots) {
        const n = slotTo(s, next);
        if (n !== null) next.push(n);
      }
      if (keeps(slots, next)) cso[chapter] = next;
    }
    out.chapterSlotOrder = cso;
  }
  if (board.chapterBeatOrder) {
    const cbo: Record<string, ChapterBeatRef[]> = {};
    for (const [chapter, refs] of Object.entries(board.chapterBeatOrder)) {
      if (!Array.isArray(refs)) continue;
      const next: ChapterBeatRef[] = [];
      for (const r of refs) {
        const n = r ? beatTo(r) : null;
        if (n !== null) next.push(n);
      }
      if (keeps(refs, next)) cbo[chapter] = next;
    }
    out.chapterBeatOrder = cbo;
  }
  return out;
}

function remapOrders(board: Board, map: SlotMap): Board {
  return mapOrders(
    board,
    (s) => map.to(s),
    (r) => {
      const s = map.to(r.slotIdx);
      return s === null ? null : { ...r, slotIdx: s };
    },
    true,
  );
}

// A place whose uid is unknown stays; a slot card that moved into a stack leaves the slot order.
function followOrders(board: Board, follow: PlaceFollower): Board {
  return mapOrders(
    board,
    (s, kept) => {
      const at = follow(s, null);
      if (at === undefined) return s;
      return at !== null && at.stack === null && !kept.includes(at.slot) ? at.slot : null;
    },
    (r) => {
      const at = follow(r.slotIdx, r.stackIdx);
      if (at === undefined) return r;
      return at !== null && at.stack !== null ? { ...r, slotIdx: at.slot, stackIdx: at.stack } : null;
    },
    false,
  );
}

const chapterOrders: SlotCarrier = {
  id: "chapter-orders",
  remap: (scope, map) => withBoard(scope, remapOrders(scope.board, map)),
  follow: (scope, follow) => withBoard(scope, followOrders(scope.board, follow)),
};

const storyMarkers: SlotCarrier = {
  id: "story-markers",
  remap(scope, map) {
    const markers = scope.board.storyMarkers;
    if (!Array.isArray(markers)) return scope;
    return withBoard(scope, {
      ...scope.board,
      storyMarkers: markers.map((m) => ({ ...m, position: map.marker(m.position) }) as StoryMarker),
    });
  },
};

const structureMarkers: SlotCarrier = {
  id: "structure-markers",
  remap(scope, map, options) {
    const markers = scope.board.structureMarkers;
    if ((options.structureMarkers ?? "carry") !== "carry" || !Array.isArray(markers)) return scope;
    return withBoard(scope, { ...scope.board, structureMarkers: sortedMarkers(markers, map) });
  },
};

const actMarkers: SlotCarrier = {
  id: "act-markers",
  remap(scope, map, options) {
    const markers = scope.board.actMarkers;
    if (options.actMarkers !== "carry" || !Array.isArray(markers)) return scope;
    return withBoard(scope, { ...scope.board, actMarkers: sortedMarkers(markers, map) });
  },
};

const trackHeights: SlotCarrier = {
  id: "track-heights",
  remap(scope, map) {
    const heights = scope.board.trackHeights;
    if (!heights) return scope;
    const next: Record<string, CardHeight> = {};
    for (const [key, h] of Object.entries(heights)) {
      const k = Number(key);
      if (k < 0) next[key] = h;
      else {
        const n = map.to(k);
        if (n !== null) next[String(n)] = h;
      }
    }
    return withBoard(scope, { ...scope.board, trackHeights: next });
  },
};

/** The carriers of the board's own slot references, in the order they run. */
export const boardSlotCarriers: readonly SlotCarrier[] = [chapterOrders, storyMarkers, structureMarkers, actMarkers, trackHeights];
