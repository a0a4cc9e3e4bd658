// Arc groups: named storylines that gather arcs by id. An arc may be in
// several groups; a group's edits replace the whole list.

import { isPlainObject } from "../../../kit/json";

/** One named storyline. */
export interface ArcGroup {
  id: string;
  name: string;
  arcIds: string[];
}

/** The groups of a stored value: entries that are not records, or whose id is blank or repeated, are dropped. */
export function normaliseArcGroups(value: unknown): ArcGroup[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const out: ArcGroup[] = [];
  for (const g of value) {
    if (!isPlainObject(g) || typeof g.id !== "string" || g.id === "" || seen.has(g.id)) continue;
    seen.add(g.id);
    const ids = Array.isArray(g.arcIds) ? g.arcIds.filter((x): x is string => typeof x === "string" && x !== "") : [];
    out.push({ ...g, id: g.id, name: typeof g.name === "string" ? g.name : "", arcIds: [...new Set(ids)] });
  }
  return out;
}

/** A fresh group id: "ag-", the time and six base-36 characters. */
export function newArcGroupId(now: number = Date.now(), random: () => number = Math.random): string {
  let tail = "";
  while (tail.length < 6) tail += Math.floor(random() * 36).toString(36);
  return `ag-${now}-${tail}`;
}

/** The groups with the arc put in or taken out of group `groupId`. */
export function toggleArcInGroup(groups: readonly ArcGroup[], groupId: string, arcId: string): ArcGroup[] {
  return groups.map((g) =>
    g.id !== groupId ? g : { ...g, arcIds: g.arcIds.includes(arcId) ? g.arcIds.filter((a) => a !== arcId) : [...g.arcIds, arcId] },
  );
}

/** The groups with a new one named `name` (trimmed) holding the arc, last. */
export function withNewArcGroup(groups: readonly ArcGroup[], name: string, arcId: string | null, id: string = newArcGroupId()): ArcGroup[] {
  return [...groups, { id, name: name.trim(), arcIds: arcId ? [arcId] : [] }];
}

/** The groups with one renamed (trimmed); a blank name changes nothing. */
export function renameArcGroup(groups: readonly ArcGroup[], groupId: string, name: string): ArcGroup[] {
  const clean = name.trim();
  if (clean === "") return [...groups];
  return groups.map((g) => (g.id === groupId ? { ...g, name: clean } : g));
}

/** The groups with one moved up (-1) or down (+1); at an end nothing moves. */
export function moveArcGroup(groups: readonly ArcGroup[], groupId: string, by: -1 | 1): ArcGroup[] {
  const i = groups.findIndex((g) => g.id === groupId);
  const j = i + by;
  if (i < 0 || j < 0 || j >= groups.length) return [...groups];
  const out = [...groups];
  [out[i], out[j]] = [out[j], out[i]];
  return out;
}

/** The groups without one; its arcs stay in the story. */
export function deleteArcGroup(groups: readonly ArcGroup[], groupId: string): ArcGroup[] {
  return groups.filter((g) => g.id !== groupId);
}

/** The names of the groups holding an arc, in the groups' order. */
export function groupsOfArc(groups: readonly ArcGroup[], arcId: string): ArcGroup[] {
  return groups.filter((g) => g.arcIds.includes(arcId));
}
