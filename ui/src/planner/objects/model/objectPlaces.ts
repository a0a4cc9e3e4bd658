// Where objects stand on one board: the board's positions (its slots outside
// Orphan Scenes), the cards by uid, and each object's tagged places in order
// (by position, then stack, the slot's own card first).

import { boardLabels } from "../../chapters";
import { ORPHAN_SCENES, groupTracks, slotCount, type Board } from "../../model";
import type { ObjectStep, StoryObject } from "./objectRecord";

/** A card's place on the board. */
export interface CardPlace {
  slot: number;
  stack: number | null;
}

/** The board as the objects' views and checks read it. */
export interface BoardFrame {
  /** The slots of the positions, in board order. */
  readonly slots: readonly number[];
  /** The position of a slot, for slots outside Orphan Scenes. */
  readonly columnOf: ReadonlyMap<number, number>;
  /** Per position: true when its slot holds no card. */
  readonly empty: readonly boolean[];
  /** Every card of the board with a uid, Orphan Scenes included. */
  readonly places: ReadonlyMap<string, CardPlace>;
  /** The track index of each slot, given only when the board has more than one track. */
  readonly trackOf: ReadonlyMap<number, number> | null;
  /** "Scene 02", "Scene 03b.1": the scene's label. */
  label(slot: number, stack: number | null): string;
}

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);
const uidOf = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

export function boardFrame(board: Board): BoardFrame {
  const n = slotCount(board);
  const tracks = groupTracks(board, n);
  const slots: number[] = [];
  const trackOf = new Map<number, number>();
  tracks.forEach((t, k) => {
    for (const s of t.slots) {
      trackOf.set(s, k);
      if (t.title !== ORPHAN_SCENES) slots.push(s);
    }
  });
  const columnOf = new Map(slots.map((s, i) => [s, i]));
  const empty = slots.map((s) => board.slotIds[s] === null || board.slotIds[s] === undefined);
  const places = new Map<string, CardPlace>();
  for (let s = 0; s < n; s++) {
    const own = uidOf(at(board.slotUids, s));
    if (own && !places.has(own)) places.set(own, { slot: s, stack: null });
    const stack = at(board.stackUids, s);
    if (!Array.isArray(stack)) continue;
    stack.forEach((u, j) => {
      const uid = uidOf(u);
      if (uid && !places.has(uid)) places.set(uid, { slot: s, stack: j });
    });
  }
  const labels = boardLabels(board);
  return {
    slots,
    columnOf,
    empty,
    places,
    trackOf: tracks.length > 1 ? trackOf : null,
    label: (slot, stack) => `Scene ${labels(slot, stack)}`,
  };
}

/** One tagged scene of an object on the board. */
export interface ObjectPlace extends CardPlace {
  uid: string;
  column: number;
  step: ObjectStep | null;
}

/** The object's tagged places on the board outside Orphan Scenes, in order. */
export function placesOf(o: StoryObject, frame: BoardFrame): ObjectPlace[] {
  const out: ObjectPlace[] = [];
  for (const uid of o.cardUids) {
    const p = frame.places.get(uid);
    const column = p ? frame.columnOf.get(p.slot) : undefined;
    if (!p || column === undefined) continue;
    out.push({ uid, slot: p.slot, stack: p.stack, column, step: o.steps[uid] ?? null });
  }
  return out.sort((a, b) => a.column - b.column || (a.stack ?? -1) - (b.stack ?? -1));
}

/** How many of the object's tagged cards are not on this board. */
export function scenesElsewhere(o: StoryObject, frame: BoardFrame): number {
  return o.cardUids.filter((u) => !frame.places.has(u)).length;
}

const TIER_RANK = { key: 0, supporting: 1, background: 2 } as const;

/** Objects by tier, then by their scenes on the board (most first), then by name. */
export function orderObjects(list: readonly StoryObject[], frame: BoardFrame): StoryObject[] {
  const count = new Map(list.map((o) => [o.id, placesOf(o, frame).length]));
  return [...list].sort(
    (a, b) => TIER_RANK[a.tier] - TIER_RANK[b.tier] || count.get(b.id)! - count.get(a.id)! || a.name.localeCompare(b.name),
  );
}

/** The long gap: a quarter of the positions that hold a card, rounded up, and never under 5. */
export function longGap(positions: number, emptyPositions: number): number {
  return Math.max(5, Math.ceil((positions - emptyPositions) / 4));
}
