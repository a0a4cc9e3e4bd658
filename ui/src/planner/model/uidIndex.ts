// Which card uid sits where, over every board of the project. The active
// board's live uids stand in for its stored record.

import type { Board } from "./board";

/** The place of a card on one board: its slot, and its stack position or null for a slot's own card. */
export interface UidPlace {
  slot: number;
  stack: number | null;
}

/** The live uids of the active board. */
export interface ActiveUids {
  id: string;
  slotUids: readonly (string | null | undefined)[];
  stackUids: readonly (readonly (string | null | undefined)[] | null | undefined)[];
}

/** The card locator over all boards. */
export interface UidIndex {
  /** Where a uid sits on a board, or null. */
  locate(boardId: string, uid: string | null | undefined): UidPlace | null;
  /** The uid at a place (a negative or null stack means the slot's own card), or null. */
  uidAt(boardId: string, slot: number | null | undefined, stack?: number | null): string | null;
  /** True when any board holds the uid. */
  has(uid: string | null | undefined): boolean;
  /** The ids of the boards the index covers. */
  readonly boardIds: ReadonlySet<string>;
}

interface BoardEntry {
  places: Map<string, UidPlace>;
  slotUids: readonly (string | null | undefined)[];
  stackUids: readonly (readonly (string | null | undefined)[] | null | undefined)[];
}

function entryOf(slotUids: ActiveUids["slotUids"], stackUids: ActiveUids["stackUids"], all: Set<string>): BoardEntry {
  const places = new Map<string, UidPlace>();
  // Slot cards first, then stacks: a repeated uid is found at its slot.
  for (let i = 0; i < slotUids.length; i++) {
    const u = slotUids[i];
    if (typeof u === "string" && u !== "" && !places.has(u)) places.set(u, { slot: i, stack: null });
    if (typeof u === "string" && u !== "") all.add(u);
  }
  for (let i = 0; i < stackUids.length; i++) {
    const list = stackUids[i];
    if (!Array.isArray(list)) continue;
    for (let j = 0; j < list.length; j++) {
      const u = list[j];
      if (typeof u !== "string" || u === "") continue;
      if (!places.has(u)) places.set(u, { slot: i, stack: j });
      all.add(u);
    }
  }
  return { places, slotUids, stackUids };
}

/** The card locator over `boards`; `active`, when given, replaces that board's stored uids. */
export function buildUidIndex(boards: readonly Board[], active?: ActiveUids | null): UidIndex {
  const all = new Set<string>();
  const byBoard = new Map<string, BoardEntry>();
  for (const b of boards) {
    if (byBoard.has(b.id)) continue;
    if (active && b.id === active.id) byBoard.set(b.id, entryOf(active.slotUids, active.stackUids, all));
    else byBoard.set(b.id, entryOf(b.slotUids ?? [], b.stackUids ?? [], all));
  }
  if (active && !byBoard.has(active.id)) byBoard.set(active.id, entryOf(active.slotUids, active.stackUids, all));
  return {
    boardIds: new Set(byBoard.keys()),
    locate(boardId, uid) {
      if (typeof uid !== "string" || uid === "") return null;
      const p = byBoard.get(boardId)?.places.get(uid);
      return p ? { slot: p.slot, stack: p.stack } : null;
    },
    uidAt(boardId, slot, stack) {
      const e = byBoard.get(boardId);
      if (!e || typeof slot !== "number" || slot < 0) return null;
      const u = typeof stack === "number" && stack >= 0 ? e.stackUids[slot]?.[stack] : e.slotUids[slot];
      return typeof u === "string" && u !== "" ? u : null;
    },
    has(uid) {
      return typeof uid === "string" && uid !== "" && all.has(uid);
    },
  };
}
