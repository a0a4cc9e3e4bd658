// `charRelTree` read back from the file or browser storage: lists that are not
// lists become empty, malformed entries are dropped, entries without an id get
// one, older two-character records become `chars`, and texts are cut.

import { isPlainObject } from "../../kit/json";
import { pairKey } from "../model";
import {
  CLUSTER_COLOURS,
  REL_TREE_LIMITS as L,
  relationshipType,
  type CharRelTree,
  type CharacterCluster,
  type MapSphere,
  type Point,
  type Relationship,
  type RelationshipMoment,
} from "./relTreeRecord";
import {
  deviceIds,
  finite,
  idKeeper,
  indexOf,
  isName,
  itemsOf,
  lineOf,
  listOf,
  namesOf,
  textOf,
  type IdSource,
  type Item,
} from "./recordReading";

const HEX_COLOUR = /^#[0-9a-fA-F]{6}$/;
const MIN_BOX = 90;

function pointOf(v: unknown): Point | undefined {
  return isPlainObject(v) && finite(v.x) && finite(v.y) ? { x: v.x, y: v.y } : undefined;
}

function allFinite<K extends string>(v: unknown, keys: readonly K[]): Record<K, number> | undefined {
  if (!isPlainObject(v)) return undefined;
  const out = {} as Record<K, number>;
  for (const k of keys) {
    const n = v[k];
    if (!finite(n)) return undefined;
    out[k] = n;
  }
  return out;
}

function readMoment(m: Item, id: string): RelationshipMoment {
  const out: RelationshipMoment = {
    id,
    title: textOf(m.title, L.momentTitle),
    note: textOf(m.note, L.momentNote),
    color: typeof m.color === "string" && HEX_COLOUR.test(m.color) ? m.color : null,
  };
  if (isName(m.board)) out.board = m.board;
  if (isName(m.uid)) out.uid = m.uid;
  const slot = indexOf(m.slot);
  if (slot !== undefined) out.slot = slot;
  const stack = indexOf(m.stack);
  if (stack !== undefined) out.stack = stack;
  return out;
}

/** The members: `chars` when it names two or more, else the older `charA` and `charB`. */
function membersOf(r: Item): string[] {
  const chars = namesOf(r.chars);
  if (chars.length >= 2) return chars;
  return namesOf([r.charA, r.charB]);
}

function readRelationship(r: Item, id: () => string, ids: IdSource): Relationship | null {
  const chars = membersOf(r);
  if (chars.length < 2) return null;
  const type = relationshipType(r.type).id;
  const out: Relationship = { id: id(), chars, label: lineOf(r.label, L.label), type };
  const custom = lineOf(r.customTypeLabel, L.customTypeLabel);
  if (type === "other" && custom.trim() !== "") out.customTypeLabel = custom;
  const arcStart = lineOf(r.arcStart, L.arcEnd);
  if (arcStart.trim() !== "") out.arcStart = arcStart;
  const arcEnd = lineOf(r.arcEnd, L.arcEnd);
  if (arcEnd.trim() !== "") out.arcEnd = arcEnd;
  if (r.directed === true && chars.length === 2) out.directed = true;
  if (Array.isArray(r.moments)) {
    const momentId = idKeeper(ids, "mom-");
    out.moments = itemsOf(r.moments).map((m) => readMoment(m, momentId(m.id)));
  }
  return out;
}

function readCluster(c: Item, id: string): CharacterCluster {
  const out: CharacterCluster = {
    id,
    name: lineOf(c.name, L.clusterName),
    chars: namesOf(c.chars),
    color: typeof c.color === "string" && CLUSTER_COLOURS.includes(c.color) ? c.color : CLUSTER_COLOURS[0],
  };
  // At most one shape: the writer's own box first, then a drawn outline, then a ring sector.
  const rect = allFinite(c.manualRect, ["x", "y", "w", "h"] as const);
  if (rect) {
    out.manualRect = { ...rect, w: Math.max(MIN_BOX, rect.w), h: Math.max(MIN_BOX, rect.h) };
    return out;
  }
  if (isPlainObject(c.hull)) {
    const pts = listOf(c.hull.pts).filter((p): p is [number, number] => Array.isArray(p) && p.length === 2 && finite(p[0]) && finite(p[1]));
    const label = pointOf(c.hull.label);
    if (pts.length >= 3 && label) {
      out.hull = { pts: pts.map(([x, y]) => [x, y]), label };
      return out;
    }
  }
  const sector = allFinite(c.sector, ["cx", "cy", "r0", "r1", "a0", "a1", "g0", "g1"] as const);
  if (sector) out.sector = sector;
  return out;
}

function readSphere(v: unknown): MapSphere | undefined {
  const s = allFinite(v, ["cx", "cy", "core", "outer"] as const);
  if (!s || !isPlainObject(v)) return undefined;
  const bands = itemsOf(v.bands).flatMap((b) => {
    const r = allFinite(b, ["r0", "r1"] as const);
    return r && isName(b.tier) ? [{ tier: b.tier, ...r }] : [];
  });
  return { ...s, bands };
}

function readNotLinked(v: unknown): [string, string][] {
  const seen = new Set<string>();
  const out: [string, string][] = [];
  for (const p of listOf(v)) {
    if (!Array.isArray(p) || !isName(p[0]) || !isName(p[1]) || p[0] === p[1]) continue;
    const key = pairKey(p[0], p[1]);
    if (seen.has(key)) continue;
    seen.add(key);
    out.push([p[0], p[1]]);
  }
  return out;
}

/** The Character Map's record in shape; `ids` gives ids to entries stored without one. */
export function normaliseCharRelTree(value: unknown, ids: IdSource = deviceIds): CharRelTree {
  const v = isPlainObject(value) ? value : {};
  const relId = idKeeper(ids, "");
  const relationships = itemsOf(v.relationships).flatMap((r) => {
    const rel = readRelationship(r, () => relId(r.id), ids);
    return rel ? [rel] : [];
  });
  const charTitles: Record<string, string> = {};
  if (isPlainObject(v.charTitles))
    for (const [name, t] of Object.entries(v.charTitles)) if (typeof t === "string") charTitles[name] = lineOf(t, L.charTitle);
  const nodePositions: Record<string, Point> = {};
  if (isPlainObject(v.nodePositions)) {
    for (const [name, p] of Object.entries(v.nodePositions)) {
      const point = pointOf(p);
      if (point) nodePositions[name] = point;
    }
  }
  const clusterId = idKeeper(ids, "cl-");
  const clusters = itemsOf(v.clusters).map((c) => readCluster(c, clusterId(c.id)));
  const out: CharRelTree = { relationships, charTitles, nodePositions, clusters };
  if (v.view === "onion" || v.view === "topdown") out.view = v.view;
  if (finite(v.spread)) out.spread = Math.max(1, v.spread);
  const sphere = readSphere(v.sphere);
  if (sphere) out.sphere = sphere;
  if (v.display === "map" || v.display === "cards") out.display = v.display;
  if (v.photoSize === "small" || v.photoSize === "large") out.photoSize = v.photoSize;
  if (Array.isArray(v.notLinked)) out.notLinked = readNotLinked(v.notLinked);
  return out;
}
