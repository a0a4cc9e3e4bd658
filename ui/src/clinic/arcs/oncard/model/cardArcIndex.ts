// Where each arc of a list is found by card, built once per list: by card uid
// (start, steps, end), by slot and stack for cards without one, and by the
// names questions and plants carry. Every card of the board reads its arcs
// from it after each arc edit, so a card costs a few look-ups, not a pass
// over every arc.

import { ARC_ANCHOR_FIELDS, type ArcItem } from "../../../../planner/model";
import { isArcEntry, type ArcKind } from "../../model";

/** The places of one kind's arcs. */
export interface CardArcIndex {
  readonly entries: readonly (ArcItem & { id: string })[];
  readonly byUid: ReadonlyMap<string, readonly number[]>;
  readonly bySlot: ReadonlyMap<string, readonly number[]>;
  readonly byName: ReadonlyMap<string, readonly number[]>;
}

const built = new WeakMap<readonly ArcItem[], Partial<Record<ArcKind, CardArcIndex>>>();

function add(map: Map<string, number[]>, key: string, i: number): void {
  const at = map.get(key);
  if (!at) map.set(key, [i]);
  else if (at[at.length - 1] !== i) at.push(i);
}

export const slotKey = (slot: number, stack: number | null): string => `${slot}:${stack ?? ""}`;

function build(kind: ArcKind, list: readonly ArcItem[]): CardArcIndex {
  const f = ARC_ANCHOR_FIELDS[kind];
  const entries = list.filter(isArcEntry);
  const byUid = new Map<string, number[]>();
  const bySlot = new Map<string, number[]>();
  const byName = new Map<string, number[]>();
  entries.forEach((arc, i) => {
    const uids = [arc.cardUid, ...(Array.isArray(arc.stageCardUids) ? arc.stageCardUids : []), arc.endCardUid];
    for (const u of uids) if (typeof u === "string" && u !== "") add(byUid, u, i);
    // A card without a uid carries the arc when the arc's stack position is the card's and a slot of it is the card's slot.
    const stack = typeof arc.stackIdx === "number" ? arc.stackIdx : null;
    const slots = [arc[f.start], ...(Array.isArray(arc[f.mids]) ? (arc[f.mids] as unknown[]) : []), arc[f.end]];
    for (const s of slots) if (typeof s === "number") add(bySlot, slotKey(s, stack), i);
    if (kind !== "kn" && Array.isArray(arc.charNames))
      for (const n of arc.charNames) if (typeof n === "string" && n !== "") add(byName, n, i);
  });
  return { entries, byUid, bySlot, byName };
}

/** The index of a list, made on first use and kept while the list lives (lists are never changed in place). */
export function cardArcIndex(kind: ArcKind, list: readonly ArcItem[]): CardArcIndex {
  let kinds = built.get(list);
  if (!kinds) built.set(list, (kinds = {}));
  return (kinds[kind] ??= build(kind, list));
}
