// One arrangement's round trip: the layout model the map posts to the engine,
// and the record the engine's answer makes, shifted into the free canvas.

import { footprintOf, tierRadius, type Footprint, type LayoutAnswer, type LayoutModel, type LayoutView, type Point } from "../../maplayout";
import { relationshipLabel, type CharacterCluster, type CharRelTree } from "../../mapmodel";
import { tierOf, type MapInputs } from "./mapInputs";

export type PhotoSize = "small" | "large";

/** Each cast member's node box: its tier's radius (tripled for large photos), name and title. */
export function footprintsOf(inputs: MapInputs, tree: CharRelTree, photoSize: PhotoSize): Record<string, Footprint> {
  const out: Record<string, Footprint> = {};
  for (const n of inputs.cast)
    out[n] = footprintOf(n, tree.charTitles[n] ?? "", tierRadius(tierOf(inputs.zones, n), photoSize === "large"));
  return out;
}

/** Angle of each group's members' centre from the onion's centre, when the map stands as an onion. */
export function groupAnglesOf(tree: CharRelTree): Record<string, number> {
  const out: Record<string, number> = {};
  if (tree.view !== "onion" || !tree.sphere) return out;
  const { cx, cy } = tree.sphere;
  for (const g of tree.clusters) {
    const pts = g.chars.map((n) => tree.nodePositions[n]).filter((p): p is Point => p !== undefined);
    if (pts.length === 0) continue;
    const x = pts.reduce((s, p) => s + p.x, 0) / pts.length - cx;
    const y = pts.reduce((s, p) => s + p.y, 0) / pts.length - cy;
    if (x !== 0 || y !== 0) out[g.id] = Math.atan2(y, x);
  }
  return out;
}

/** The model of one arrangement of the map as it stands. */
export function layoutModelFor(inputs: MapInputs, tree: CharRelTree, view: LayoutView, spread: number, photoSize: PhotoSize): LayoutModel {
  const tiers: LayoutModel["tiers"] = {};
  for (const zone of ["main", "secondary", "extras"] as const) for (const n of inputs.zones.zones[zone]) tiers[n] = zone;
  const inCast = new Set(inputs.cast);
  return {
    chars: [...inputs.cast],
    tiers,
    protagonists: [...inputs.zones.protagonists],
    sceneCounts: Object.fromEntries(inputs.cast.map((n) => [n, inputs.sceneCounts.get(n) ?? 0])),
    shared: Object.fromEntries(inputs.pairCounts),
    groups: tree.clusters.map((g) => ({ id: g.id, name: g.name, chars: g.chars.filter((n) => inCast.has(n)) })),
    footprints: footprintsOf(inputs, tree, photoSize),
    view,
    links: tree.relationships.map((r) => ({ id: r.id, chars: [...r.chars], label: relationshipLabel(r), moments: r.moments?.length ?? 0 })),
    spread: Math.max(1, spread),
    // Groups keep their side of the onion when it is arranged again.
    groupAngles: view === "onion" ? groupAnglesOf(tree) : {},
  };
}

function withoutShape(c: CharacterCluster): CharacterCluster {
  const out = { ...c };
  delete out.manualRect;
  delete out.hull;
  delete out.sector;
  return out;
}

/**
 * The record an answer makes: positions, group shapes and rings shifted so the
 * onion's centre (or the middle of the top-down bounds) stands at `target`.
 */
export function applyArrangement(
  tree: CharRelTree,
  answer: LayoutAnswer,
  opts: { view: LayoutView; spread: number; photoSize: PhotoSize; target: Point },
): CharRelTree {
  const from =
    opts.view === "onion" ? answer.centre : { x: (answer.bounds.x0 + answer.bounds.x1) / 2, y: (answer.bounds.y0 + answer.bounds.y1) / 2 };
  const dx = opts.target.x - from.x;
  const dy = opts.target.y - from.y;
  const nodePositions = { ...tree.nodePositions };
  for (const [n, p] of Object.entries(answer.positions)) nodePositions[n] = { x: p.x + dx, y: p.y + dy };
  const clusters = tree.clusters.map((c) => {
    const shape = answer.shapes[c.id];
    const bare = withoutShape(c);
    if (!shape) return bare;
    if (shape.kind === "box") return { ...bare, manualRect: { x: shape.x + dx, y: shape.y + dy, w: shape.w, h: shape.h } };
    const { cx, cy, r0, r1, a0, a1, g0, g1 } = shape;
    return { ...bare, sector: { cx: cx + dx, cy: cy + dy, r0, r1, a0, a1, g0, g1 } };
  });
  const next: CharRelTree = {
    ...tree,
    nodePositions,
    clusters,
    view: opts.view,
    spread: opts.spread,
    display: "map",
    photoSize: opts.photoSize,
  };
  if (answer.sphere)
    next.sphere = {
      ...answer.sphere,
      cx: answer.sphere.cx + dx,
      cy: answer.sphere.cy + dy,
      bands: answer.sphere.bands.map((b) => ({ ...b })),
    };
  else delete next.sphere;
  return next;
}
