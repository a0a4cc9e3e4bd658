// How much a character weighs on the map, and the four orders of the side
// panel's relationship list ("Sort links"). The map itself never moves.

import { RELATIONSHIP_TYPES, relationshipLabel, type CharacterCluster, type Relationship } from "./relTreeRecord";

export interface ImportanceInput {
  cast: readonly string[];
  /** Scenes on the active board. */
  sceneCount: (name: string) => number;
  relationships: readonly Relationship[];
  clusters: readonly CharacterCluster[];
}

const share = (n: number, most: number) => (most > 0 ? n / most : 0);

/**
 * Importance: scenes ÷ the most scenes + 0.8 × relationships ÷ the most
 * relationships + the groups of linked characters other than its own ÷ the most such groups.
 */
export function characterImportance({ cast, sceneCount, relationships, clusters }: ImportanceInput): Map<string, number> {
  const groupsOf = new Map<string, Set<string>>();
  for (const c of clusters) for (const n of c.chars) (groupsOf.get(n) ?? groupsOf.set(n, new Set()).get(n)!).add(c.id);
  const relCount = new Map<string, number>();
  const linked = new Map<string, Set<string>>();
  for (const r of relationships) {
    for (const n of r.chars) {
      relCount.set(n, (relCount.get(n) ?? 0) + 1);
      const others = linked.get(n) ?? linked.set(n, new Set()).get(n)!;
      for (const m of r.chars) if (m !== n) others.add(m);
    }
  }
  const reach = new Map<string, number>();
  for (const n of cast) {
    const own = groupsOf.get(n) ?? new Set<string>();
    const far = new Set<string>();
    for (const m of linked.get(n) ?? []) for (const g of groupsOf.get(m) ?? []) if (!own.has(g)) far.add(g);
    reach.set(n, far.size);
  }
  const most = (f: (n: string) => number) => cast.reduce((m, n) => Math.max(m, f(n)), 0);
  const mostScenes = most(sceneCount);
  const mostRels = most((n) => relCount.get(n) ?? 0);
  const mostReach = most((n) => reach.get(n) ?? 0);
  return new Map(
    cast.map((n) => [
      n,
      share(sceneCount(n), mostScenes) + 0.8 * share(relCount.get(n) ?? 0, mostRels) + share(reach.get(n) ?? 0, mostReach),
    ]),
  );
}

/** A relationship's key: its members' importances, highest first (a name without one counts 0). */
export function relationshipKey(rel: Relationship, importance: ReadonlyMap<string, number>): number[] {
  return rel.chars.map((n) => importance.get(n) ?? 0).sort((a, b) => b - a);
}

/** Keys compared element by element, a missing element counting as −1; the higher key comes first. */
export function compareKeys(a: readonly number[], b: readonly number[]): number {
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    const d = (b[i] ?? -1) - (a[i] ?? -1);
    if (d !== 0) return d;
  }
  return 0;
}

export type LinkSort = "hierarchy" | "type" | "scenes" | "az";

export const LINK_SORTS: readonly { id: LinkSort; label: string }[] = [
  { id: "hierarchy", label: "Hierarchy" },
  { id: "type", label: "Link type" },
  { id: "scenes", label: "Scenes" },
  { id: "az", label: "A–Z" },
];

const typeRank = (r: Relationship) => RELATIONSHIP_TYPES.findIndex((t) => t.id === r.type);

/** The relationship list in a "Sort links" order; `shared` gives the scenes a relationship's members share. */
export function sortRelationships(
  relationships: readonly Relationship[],
  order: LinkSort,
  importance: ReadonlyMap<string, number>,
  shared: (rel: Relationship) => number,
): Relationship[] {
  const rows = relationships.map((rel) => ({
    rel,
    key: relationshipKey(rel, importance),
    shared: shared(rel),
    label: relationshipLabel(rel),
  }));
  type Row = (typeof rows)[number];
  const byKey = (a: Row, b: Row) => compareKeys(a.key, b.key);
  const byLabel = (a: Row, b: Row) => a.label.localeCompare(b.label);
  const compare: Record<LinkSort, (a: Row, b: Row) => number> = {
    hierarchy: (a, b) => byKey(a, b) || b.shared - a.shared || byLabel(a, b),
    type: (a, b) => typeRank(a.rel) - typeRank(b.rel) || byKey(a, b),
    scenes: (a, b) => b.shared - a.shared || byKey(a, b),
    az: byLabel,
  };
  return rows.sort(compare[order]).map((r) => r.rel);
}
