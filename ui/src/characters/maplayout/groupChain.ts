// The order of the groups round the onion (or across the columns) and the
// home of every character: its group's sector, or the border between two
// neighbouring groups it belongs to.

import { pairKey } from "../model/castLists";
import { wrapAngle } from "./geometry";
import { UNGROUPED, type LayoutGroup, type LayoutModel } from "./layoutModel";

export type Home = { kind: "sector"; sector: string } | { kind: "border"; a: string; b: string };

export interface GroupPlan {
  /** Sector ids in order, `UNGROUPED` last when anyone has no group. */
  order: string[];
  /** Each group's members that are in the cast and not protagonists. */
  members: Map<string, string[]>;
  homes: Map<string, Home>;
  /** Characters whose groups are not neighbours, placed in their first group. */
  unplacedShared: string[];
}

export type SharedOf = (a: string, b: string) => number;

export function sharedOf(model: LayoutModel): SharedOf {
  return (a, b) => model.shared[pairKey(a, b)] ?? 0;
}

/**
 * Groups chained by affinity: largest first, then each next the one closest to the
 * last (1000 per member in common plus the scenes their members share).
 */
export function chainGroups(groups: readonly LayoutGroup[], members: ReadonlyMap<string, string[]>, shared: SharedOf): string[] {
  const ids = groups.map((g) => g.id).filter((id) => (members.get(id)?.length ?? 0) > 0);
  if (ids.length < 2) return ids;
  const affinity = new Map<string, number>();
  const key = (a: string, b: string) => (a < b ? `${a}\u0000${b}` : `${b}\u0000${a}`);
  for (let i = 0; i < ids.length; i++) {
    for (let j = i + 1; j < ids.length; j++) {
      const a = members.get(ids[i])!;
      const b = members.get(ids[j])!;
      const inB = new Set(b);
      let sum = 1000 * a.filter((n) => inB.has(n)).length;
      for (const x of a) for (const y of b) if (x !== y) sum += shared(x, y);
      affinity.set(key(ids[i], ids[j]), sum);
    }
  }
  const aff = (a: string, b: string) => affinity.get(key(a, b)) ?? 0;
  const total = (g: string) => ids.reduce((s, h) => (h === g ? s : s + aff(g, h)), 0);
  const sorted = ids
    .map((id, i) => ({ id, i, size: members.get(id)!.length, total: total(id) }))
    .sort((a, b) => b.size - a.size || b.total - a.total || a.i - b.i)
    .map((g) => g.id);
  const chain = [sorted[0]];
  const left = sorted.slice(1);
  while (left.length > 0) {
    const last = chain[chain.length - 1];
    let best = 0;
    for (let k = 1; k < left.length; k++) if (aff(last, left[k]) > aff(last, left[best])) best = k;
    chain.push(left.splice(best, 1)[0]);
  }
  return chain;
}

/** Groups with a stored angle first, by that angle, then the rest in chain order. */
export function withStoredAngles(chain: readonly string[], angles: Readonly<Record<string, number>>): string[] {
  const has = (id: string) => Number.isFinite(angles[id]);
  const stored = chain
    .filter(has)
    .map((id, i) => ({ id, i, a: wrapAngle(angles[id]) }))
    .sort((p, q) => p.a - q.a || p.i - q.i)
    .map((g) => g.id);
  return [...stored, ...chain.filter((id) => !has(id))];
}

/** The sector order and every non-protagonist's home; borders wrap round only when `circular`. */
export function planGroups(model: LayoutModel, circular: boolean): GroupPlan {
  const protagonists = new Set(model.protagonists);
  const cast = new Set(model.chars);
  const members = new Map<string, string[]>();
  for (const g of model.groups) {
    if (members.has(g.id)) continue;
    members.set(
      g.id,
      [...new Set(g.chars)].filter((n) => cast.has(n) && !protagonists.has(n)),
    );
  }
  const order = withStoredAngles(chainGroups(model.groups, members, sharedOf(model)), model.groupAngles);
  const inOrder = new Set(order);
  const groupsOf = new Map<string, string[]>();
  for (const g of model.groups) {
    if (!inOrder.has(g.id)) continue;
    for (const n of members.get(g.id)!) {
      const list = groupsOf.get(n) ?? [];
      if (!list.includes(g.id)) list.push(g.id);
      groupsOf.set(n, list);
    }
  }
  const homes = new Map<string, Home>();
  const unplacedShared: string[] = [];
  const others = model.chars.filter((n) => !protagonists.has(n));
  if (others.some((n) => !groupsOf.has(n))) order.push(UNGROUPED);
  const pairs = circular && order.length > 2 ? order.length : order.length - 1;
  for (const n of others) {
    const mine = groupsOf.get(n);
    if (!mine) homes.set(n, { kind: "sector", sector: UNGROUPED });
    else if (mine.length === 1) homes.set(n, { kind: "sector", sector: mine[0] });
    else {
      let home: Home | null = null;
      for (let i = 0; i < pairs && !home; i++) {
        const a = order[i];
        const b = order[(i + 1) % order.length];
        if (mine.includes(a) && mine.includes(b)) home = { kind: "border", a, b };
      }
      if (!home) {
        unplacedShared.push(n);
        home = { kind: "sector", sector: mine[0] };
      }
      homes.set(n, home);
    }
  }
  return { order, members, homes, unplacedShared };
}
