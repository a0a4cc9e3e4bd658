// The side panels' edits of one arc's anchors and tags, as pure functions of
// the record: the start and end chosen from a scene list, steps added and
// removed, the boards it shows on, the characters it belongs to. The end
// decides the status through `arcStatusAfterEnd`, so a dropped arc stays dropped.

import { ARC_ANCHOR_FIELDS, awayOf, type ArcItem } from "../../../../planner/model";
import { ARC_KIND_META, arcStatusAfterEnd, resolvedAnchors, type ArcKind, type Place, type UidPlaces } from "../../model";

const int = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) ? v : null);
const uid = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);
const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** True when the arc has an end on this board. */
export function hasEnd(kind: ArcKind, arc: ArcItem): boolean {
  return int(arc[ARC_ANCHOR_FIELDS[kind].end]) !== null || uid(arc.endCardUid) !== null;
}

/** The arc with its start on the card at `place` (uid `cardUid`), or with no start for null. */
export function withStart(kind: ArcKind, arc: ArcItem, place: Place | null, cardUid: string | null): ArcItem {
  const f = ARC_ANCHOR_FIELDS[kind];
  return { ...arc, [f.start]: place?.slot ?? null, stackIdx: place?.stack ?? null, cardUid: place ? cardUid : null };
}

/** The arc with its end on the card at `place`, or with no end for null; the status follows. */
export function withEnd(kind: ArcKind, arc: ArcItem, place: Place | null, cardUid: string | null): ArcItem {
  const f = ARC_ANCHOR_FIELDS[kind];
  const had = hasEnd(kind, arc);
  const out: ArcItem = { ...arc, [f.end]: place?.slot ?? null, [f.endStack]: place?.stack ?? null, endCardUid: place ? cardUid : null };
  const status = typeof arc.status === "string" && arc.status !== "" ? arc.status : "open";
  out.status = arcStatusAfterEnd(status, had, place !== null, ARC_KIND_META[kind].closedStatus);
  return out;
}

/** The arc with a step appended on the card at `place`. */
export function withStep(kind: ArcKind, arc: ArcItem, place: Place, cardUid: string | null): ArcItem {
  const f = ARC_ANCHOR_FIELDS[kind];
  const slots = list(arc[f.mids]);
  const uids = slots.map((_, i) => list(arc.stageCardUids)[i] ?? null);
  const out: ArcItem = { ...arc, [f.mids]: [...slots, place.slot], stageCardUids: [...uids, cardUid] };
  // A stack position is kept when the arc keeps them, or when this step is a stacked card.
  if (Array.isArray(arc[f.midStacks]) || place.stack !== null) {
    const stacks = slots.map((_, i) => list(arc[f.midStacks])[i] ?? null);
    out[f.midStacks] = [...stacks, place.stack];
  }
  return out;
}

/** The arc without its i-th stored step (slot, stack and uid together). */
export function withoutStep(kind: ArcKind, arc: ArcItem, i: number): ArcItem {
  const f = ARC_ANCHOR_FIELDS[kind];
  const slots = list(arc[f.mids]);
  if (i < 0 || i >= slots.length) return arc;
  const cut = (v: unknown) => list(v).filter((_, j) => j !== i);
  const out: ArcItem = { ...arc, [f.mids]: cut(arc[f.mids]) };
  const uids = cut(arc.stageCardUids);
  out.stageCardUids = slots.length > 1 ? uids : null;
  if (Array.isArray(arc[f.midStacks])) out[f.midStacks] = slots.length > 1 ? cut(arc[f.midStacks]) : null;
  return out;
}

/** One step of the active board: its index in the stored arrays and where its card is now. */
export interface StepAt {
  index: number;
  place: Place;
}

/** The arc's steps on the active board in place order (slot, then stack). */
export function stepsInPlaceOrder(kind: ArcKind, arc: ArcItem, places: UidPlaces): StepAt[] {
  const mids = resolvedAnchors(kind, arc, places).mids;
  return mids
    .map((place, index) => (place ? { index, place } : null))
    .filter((s): s is StepAt => s !== null)
    .sort((a, b) => a.place.slot - b.place.slot || (a.place.stack ?? -1) - (b.place.stack ?? -1));
}

/** The boards an arc shows on after a board chip is clicked: all when it held none, all again when the last goes. */
export function toggleBoard(plannerIds: unknown, boardId: string, allBoards: readonly string[]): string[] {
  const now = Array.isArray(plannerIds) ? plannerIds.filter((x): x is string => typeof x === "string") : [];
  const from = now.length === 0 ? [...allBoards] : now;
  const next = from.includes(boardId) ? from.filter((b) => b !== boardId) : [...from, boardId];
  return next.length === 0 ? [] : next;
}

/** True when the arc's board chip is on: every board while `plannerIds` is empty. */
export function boardIsOn(plannerIds: unknown, boardId: string): boolean {
  return !Array.isArray(plannerIds) || plannerIds.length === 0 || plannerIds.includes(boardId);
}

/** A hidden-context event's two name lists after a name is chosen in one: it leaves the other. */
export function toggleKnower(arc: ArcItem, field: "knownBy" | "inTheDark", name: string): ArcItem {
  const other = field === "knownBy" ? "inTheDark" : "knownBy";
  const names = (v: unknown) => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
  const mine = names(arc[field]);
  const on = !mine.includes(name);
  return {
    ...arc,
    [field]: on ? [...mine, name] : mine.filter((n) => n !== name),
    [other]: on ? names(arc[other]).filter((n) => n !== name) : names(arc[other]),
  };
}

/** The arc with a step on a card of another board: it waits in `away` until that board is opened, and the board joins a narrowed `plannerIds`. */
export function withAwayStep(arc: ArcItem, anchor: { board: string; uid: string | null; slot: number; stack: number | null }): ArcItem {
  const away = awayOf(arc) ?? { start: null, mids: [], end: null };
  const out: ArcItem = { ...arc, away: { ...away, mids: [...away.mids, anchor] } };
  const ids = Array.isArray(arc.plannerIds) ? (arc.plannerIds as unknown[]) : [];
  if (ids.length > 0 && !ids.includes(anchor.board)) out.plannerIds = [...ids, anchor.board];
  return out;
}
