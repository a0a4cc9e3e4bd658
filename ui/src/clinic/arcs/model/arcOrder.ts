// The Arcs panel's list orders and filters over its rows. "Newest" reads the
// time an arc was made from its `createdAt`, else from the time inside its id;
// arcs with neither keep their list order after every timed one.

import { idTimestamp } from "./arcRecords";
import { isClosedStatus, type ArcKind } from "./arcKinds";

/** What ordering and filtering read of a row. */
export interface ArcListRow {
  kind: ArcKind;
  id: string;
  /** The name as shown. */
  name: string;
  status: string;
  chars: readonly string[] | null;
  /** When the arc was made (ms), for arcs made since this was kept. */
  createdAt?: number | null;
  /** The first story column of its steps, or null. */
  storyStart: number | null;
}

export type ArcOrderId = "group" | "story" | "az" | "newest";

export const ARC_ORDERS: readonly { value: ArcOrderId; label: string; hint: string }[] = [
  { value: "group", label: "By group", hint: "Your groups first, each one folding away, then the arcs in no group" },
  { value: "story", label: "Story order", hint: "By where each arc starts in the story" },
  { value: "az", label: "A to Z", hint: "By name" },
  { value: "newest", label: "Newest", hint: "The arcs made most recently first" },
];

/** The browser-storage key of the chosen order. */
export const ARC_ORDER_KEY = "qm-arc-order";
/** The browser-storage key of the folded groups. */
export const ARC_GROUPS_FOLDED_KEY = "qm-arc-groups-folded";
/** The folded-groups entry of the arcs in no group. */
export const UNGROUPED = "__ungrouped";

/** The stored order; anything but one of the four gives "group". */
export function readArcOrder(stored: unknown): ArcOrderId {
  return ARC_ORDERS.some((o) => o.value === stored) ? (stored as ArcOrderId) : "group";
}

/** The stored folded groups: a JSON list of ids; anything else gives none. */
export function readFoldedGroups(stored: string | null | undefined): string[] {
  try {
    const v: unknown = JSON.parse(stored ?? "[]");
    return Array.isArray(v) ? [...new Set(v.filter((x): x is string => typeof x === "string" && x !== ""))] : [];
  } catch {
    return [];
  }
}

/** When an arc was made, in ms: its `createdAt`, else the time in its id, else 0. */
export function arcMadeAt(row: Pick<ArcListRow, "id" | "createdAt">): number {
  const c = row.createdAt;
  return typeof c === "number" && Number.isFinite(c) && c > 0 ? c : idTimestamp(row.id);
}

const collator = new Intl.Collator(undefined, { sensitivity: "base" });
const byName = (a: ArcListRow, b: ArcListRow) => collator.compare(a.name, b.name);

/** The rows in the chosen order; equal rows keep their list order. */
export function sortArcRows<T extends ArcListRow>(rows: readonly T[], order: ArcOrderId): T[] {
  const indexed = rows.map((row, i) => ({ row, i, made: order === "newest" ? arcMadeAt(row) : 0 }));
  indexed.sort((a, b) => {
    let d = 0;
    if (order === "az") d = byName(a.row, b.row);
    else if (order === "newest") d = b.made - a.made;
    else {
      const sa = a.row.storyStart;
      const sb = b.row.storyStart;
      d = sa === sb ? 0 : sa === null ? 1 : sb === null ? -1 : sa - sb;
      if (d === 0) d = byName(a.row, b.row);
    }
    return d !== 0 ? d : a.i - b.i;
  });
  return indexed.map((x) => x.row);
}

/** The panel's filters. */
export interface ArcFilter {
  kinds: readonly ArcKind[];
  /** Chosen characters: an arc with any of them is listed. */
  chars: readonly string[];
  status: "all" | "open" | "closed";
  search: string;
  /** Chosen group ids, `UNGROUPED` for the arcs in no group. */
  groups: readonly string[];
}

export const NO_ARC_FILTER: ArcFilter = { kinds: ["sq", "pp", "kn"], chars: [], status: "all", search: "", groups: [] };

/** An arc group as the filters read it. */
export interface ArcGroupLike {
  id: string;
  name?: unknown;
  arcIds: readonly string[];
}

/** True when a filter other than the groups narrows the list (empty group blocks are then hidden). */
export function arcFilterActive(f: ArcFilter): boolean {
  return f.kinds.length < 3 || f.chars.length > 0 || f.status !== "all" || f.search.trim() !== "";
}

/** True when a row passes every filter. */
export function arcRowPasses(row: ArcListRow, f: ArcFilter, groups: readonly ArcGroupLike[]): boolean {
  if (!f.kinds.includes(row.kind)) return false;
  if (f.chars.length > 0 && !(row.chars ?? []).some((c) => f.chars.includes(c))) return false;
  const closed = isClosedStatus(row.status);
  if ((f.status === "open" && closed) || (f.status === "closed" && !closed)) return false;
  const q = f.search.trim().toLowerCase();
  if (q !== "" && !row.name.toLowerCase().includes(q)) return false;
  if (f.groups.length > 0) {
    const mine = groups.filter((g) => g.arcIds.includes(row.id));
    const inChosen = mine.some((g) => f.groups.includes(g.id)) || (mine.length === 0 && f.groups.includes(UNGROUPED));
    if (!inChosen) return false;
  }
  return true;
}

/** The rows that pass the filters, in their given order. */
export function filterArcRows<T extends ArcListRow>(rows: readonly T[], f: ArcFilter, groups: readonly ArcGroupLike[]): T[] {
  return rows.filter((r) => arcRowPasses(r, f, groups));
}

/** The group filter's button: "All groups", the one chosen group's name, "In no group", or "<n> groups". */
export function groupFilterLabel(chosen: readonly string[], groups: readonly ArcGroupLike[]): string {
  if (chosen.length === 0) return "All groups";
  if (chosen.length > 1) return `${chosen.length} groups`;
  if (chosen[0] === UNGROUPED) return "In no group";
  return arcGroupName(groups.find((g) => g.id === chosen[0])?.name);
}

/** A group's name as shown: "Untitled group" when blank. */
export function arcGroupName(name: unknown): string {
  const t = typeof name === "string" ? name.trim() : "";
  return t !== "" ? t : "Untitled group";
}

/** The filters once a new arc of `kind` appears: its kind shown, "closed" widened to all, characters, groups and search cleared. */
export function filterShowingNewArc(f: ArcFilter, kind: ArcKind): ArcFilter {
  return {
    kinds: f.kinds.includes(kind) ? f.kinds : [...f.kinds, kind],
    chars: [],
    status: f.status === "closed" ? "all" : f.status,
    search: "",
    groups: [],
  };
}

/** One block of the "By group" list: a group, or the arcs in no group. */
export interface ArcGroupBlock<T extends ArcListRow> {
  /** The group's id, or `UNGROUPED`. */
  id: string;
  name: string;
  /** The listed arcs of the block in story order; empty while folded. */
  rows: T[];
  count: number;
  open: number;
  folded: boolean;
}

/**
 * The listed rows (already filtered) as "By group" blocks: every group in its
 * stored order, then "In no group" when any listed arc is in none. With groups
 * chosen in the filter only theirs show; while another filter is on, empty
 * blocks are hidden. Null when there are no groups (the list is then flat).
 */
export function arcGroupBlocks<T extends ArcListRow>(
  rows: readonly T[],
  groups: readonly ArcGroupLike[],
  f: ArcFilter,
  folded: readonly string[],
): ArcGroupBlock<T>[] | null {
  if (groups.length === 0) return null;
  const inAny = new Set(groups.flatMap((g) => g.arcIds));
  const make = (id: string, name: string, members: T[]): ArcGroupBlock<T> => {
    const sorted = sortArcRows(members, "story");
    const isFolded = folded.includes(id);
    return {
      id,
      name,
      rows: isFolded ? [] : sorted,
      count: sorted.length,
      open: sorted.filter((r) => !isClosedStatus(r.status)).length,
      folded: isFolded,
    };
  };
  const blocks = groups.map((g) =>
    make(
      g.id,
      arcGroupName(g.name),
      rows.filter((r) => g.arcIds.includes(r.id)),
    ),
  );
  const loose = rows.filter((r) => !inAny.has(r.id));
  if (loose.length > 0) blocks.push(make(UNGROUPED, "In no group", loose));
  if (f.groups.length > 0) return blocks.filter((b) => f.groups.includes(b.id));
  return arcFilterActive(f) ? blocks.filter((b) => b.count > 0) : blocks;
}

/** A group header's count: "1 arc" or "<n> arcs", and " · <k> open" when not empty. */
export function groupCountText(count: number, open: number): string {
  const arcs = count === 1 ? "1 arc" : `${count} arcs`;
  return count > 0 ? `${arcs} · ${open} open` : arcs;
}
