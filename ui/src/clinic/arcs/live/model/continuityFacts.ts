// What the continuity notice remembers of the active board: the cards in
// order (each slot's card before its stack), their names, their story days,
// the story objects with their steps, and the plants, questions and
// knowledge with the cards they stand on.

import { anchorsOf, type ArcAnchor, type ArcItem, type ArcLists, type Board } from "../../../../planner/model";
import { ARC_LIST_KEY, isArcEntry, type ArcKind } from "../../model";

export interface FactObject {
  id: string;
  name: string;
  cardUids: readonly string[];
  steps: Readonly<Record<string, { holder: string | null; event: string | null }>>;
}

export interface FactArc {
  /** "plant:<id>", "question:<id>" or "knowledge:<id>". */
  key: string;
  name: string;
  start: string | null;
  mids: readonly string[];
  end: string | null;
}

export interface ContinuityFacts {
  order: readonly string[];
  titles: Readonly<Record<string, string>>;
  days: Readonly<Record<string, { day: number | null; tod: string | null }>>;
  objects: readonly FactObject[];
  arcs: readonly FactArc[];
}

/** What the facts are read from besides the board. */
export interface FactSources {
  /** The name of a card kind (its technique's name), if it has one. */
  kindName(kind: unknown): string | undefined;
  storyDays: Readonly<Record<string, { day?: number; tod?: string | null }>>;
  objects: readonly {
    id: string;
    name: string;
    cardUids: readonly string[];
    steps: Readonly<Record<string, { holder: string | null; event: string | null }>>;
  }[];
  arcs: ArcLists;
}

const text = (v: unknown): string => (typeof v === "string" ? v.trim() : "");
const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);

const ARC_KEYS: readonly { kind: ArcKind; prefix: string; field: "name" | "text"; fallback: string }[] = [
  { kind: "pp", prefix: "plant", field: "name", fallback: "A plant" },
  { kind: "sq", prefix: "question", field: "text", fallback: "A question" },
  { kind: "kn", prefix: "knowledge", field: "name", fallback: "A knowledge item" },
];

export function continuityFacts(board: Board, src: FactSources): ContinuityFacts {
  const order: string[] = [];
  const titles: Record<string, string> = {};
  board.slotIds.forEach((kind, slot) => {
    const uid = text(at(board.slotUids, slot));
    if (kind !== null && kind !== undefined && uid !== "") {
      order.push(uid);
      titles[uid] = text(at(board.titles, slot)) || text(src.kindName(kind)) || "Untitled scene";
    }
    const stack = at(board.slotStacks, slot);
    if (!Array.isArray(stack)) return;
    stack.forEach((k, j) => {
      const su = text(at(at(board.stackUids, slot), j));
      if (su === "") return;
      order.push(su);
      titles[su] = text(at(at(board.stackTitles, slot), j)) || text(src.kindName(k)) || "Untitled beat";
    });
  });
  const days: Record<string, { day: number | null; tod: string | null }> = {};
  for (const uid of order) {
    const e = src.storyDays[uid];
    if (e) days[uid] = { day: typeof e.day === "number" ? e.day : null, tod: e.tod ?? null };
  }
  const objects = src.objects.map((o) => ({
    id: o.id,
    name: o.name.trim() || "An object",
    cardUids: [...o.cardUids],
    steps: Object.fromEntries(Object.entries(o.steps).map(([uid, s]) => [uid, { holder: s.holder ?? null, event: s.event ?? null }])),
  }));
  const uidOf = (a: ArcAnchor | null): string | null => {
    if (!a) return null;
    if (a.uid) return a.uid;
    if (a.slot === null) return null;
    const u = text(a.stack === null ? at(board.slotUids, a.slot) : at(at(board.stackUids, a.slot), a.stack));
    return u || null;
  };
  const arcs: FactArc[] = [];
  for (const { kind, prefix, field, fallback } of ARC_KEYS) {
    for (const item of (src.arcs[ARC_LIST_KEY[kind]] ?? []) as ArcItem[]) {
      if (!isArcEntry(item)) continue;
      const a = anchorsOf(kind, item, board.id);
      arcs.push({
        key: `${prefix}:${item.id}`,
        name: text(item[field]) || fallback,
        start: uidOf(a.start),
        mids: a.mids.map(uidOf).filter((u): u is string => u !== null),
        end: uidOf(a.end),
      });
    }
  }
  return { order, titles, days, objects, arcs };
}
