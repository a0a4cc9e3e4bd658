// "Refine": after an automatic arrangement it spreads the map a little
// further; otherwise it pushes overlapping characters apart, pulls related
// ones together and fits each group's box round its members again.

import type { CharacterCluster, CharRelTree, ClusterRect, Point } from "./relTreeRecord";

export const RELAX_ROUNDS = 260;
export const SPREAD_STEP = 0.25;
/** The radius of a node the layout gave none. */
const MISSING_RADIUS = 28;

/** What "Refine" does for a record: arrange again with more room, or relax the positions. */
export function refineStep(tree: CharRelTree, castOrderKnown: boolean): { kind: "arrange"; spread: number } | { kind: "relax" } {
  if (tree.view && castOrderKnown) return { kind: "arrange", spread: (tree.spread ?? 1) + SPREAD_STEP };
  return { kind: "relax" };
}

/** The box round a group's members, as Refine leaves it. */
export function clusterBox(points: readonly Point[]): ClusterRect | null {
  if (points.length === 0) return null;
  const xs = points.map((p) => p.x);
  const ys = points.map((p) => p.y);
  const x = Math.min(...xs);
  const y = Math.min(...ys);
  return { x: x - 56, y: y - 56, w: Math.max(...xs) - x + 112, h: Math.max(...ys) - y + 56 + 96 };
}

/** The box a group without a shape is drawn as: never below 90 × 90. */
export function defaultClusterBox(points: readonly Point[]): ClusterRect | null {
  const box = clusterBox(points);
  return box && { ...box, w: Math.max(box.w, 90), h: Math.max(box.h, 90) };
}

export interface RelaxInput {
  positions: Readonly<Record<string, Point>>;
  /** Node radius of each character (Part of the layout engine). */
  radius: (name: string) => number;
  /** Member lists of the relationships; every pair in one is pulled together. */
  links: readonly (readonly string[])[];
  clusters: readonly CharacterCluster[];
  /** The character that stays where it is. */
  anchor: string | null;
}

// Two nodes on the same spot part along a direction fixed by their order, so one map always relaxes alike.
const GOLDEN_ANGLE = Math.PI * (3 - Math.sqrt(5));

/** The relaxed positions (only positioned characters move) and every group boxed round its members. */
export function relaxPositions(input: RelaxInput): { positions: Record<string, Point>; clusters: CharacterCluster[] } {
  const names = Object.keys(input.positions);
  const index = new Map(names.map((n, i) => [n, i]));
  const xs = names.map((n) => input.positions[n].x);
  const ys = names.map((n) => input.positions[n].y);
  const radii = names.map((n) => {
    const r = input.radius(n);
    return Number.isFinite(r) ? r : MISSING_RADIUS;
  });
  const pairs: [number, number][] = [];
  for (const chars of input.links) {
    const ids = chars.map((n) => index.get(n)).filter((i): i is number => i !== undefined);
    for (let a = 0; a < ids.length; a++) for (let b = a + 1; b < ids.length; b++) if (ids[a] !== ids[b]) pairs.push([ids[a], ids[b]]);
  }
  const groups = input.clusters.map((c) => c.chars.map((n) => index.get(n)).filter((i): i is number => i !== undefined));
  const anchor = input.anchor === null ? -1 : (index.get(input.anchor) ?? -1);
  const n = names.length;
  for (let round = 0; round < RELAX_ROUNDS; round++) {
    const cool = 1 - round / RELAX_ROUNDS;
    const fx = new Float64Array(n);
    const fy = new Float64Array(n);
    for (let i = 0; i < n; i++) {
      for (let j = i + 1; j < n; j++) {
        const dist = Math.hypot(xs[j] - xs[i], ys[j] - ys[i]);
        const D = Math.max(210, radii[i] + radii[j] + 90);
        if (dist >= D) continue;
        const a = (i + j) * GOLDEN_ANGLE;
        const dx = dist > 0 ? (xs[j] - xs[i]) / dist : Math.cos(a);
        const dy = dist > 0 ? (ys[j] - ys[i]) / dist : Math.sin(a);
        const push = ((D - dist) / D) * 26;
        fx[i] -= dx * push;
        fy[i] -= dy * push;
        fx[j] += dx * push;
        fy[j] += dy * push;
      }
    }
    for (const [i, j] of pairs) {
      const dx = xs[j] - xs[i];
      const dy = ys[j] - ys[i];
      const d = Math.hypot(dx, dy);
      if (d === 0) continue;
      const pull = (d - 250) * 0.02;
      fx[i] += (dx / d) * pull;
      fy[i] += (dy / d) * pull;
      fx[j] -= (dx / d) * pull;
      fy[j] -= (dy / d) * pull;
    }
    for (const members of groups) {
      if (members.length === 0) continue;
      const cx = members.reduce((s, i) => s + xs[i], 0) / members.length;
      const cy = members.reduce((s, i) => s + ys[i], 0) / members.length;
      for (const i of members) {
        fx[i] += (cx - xs[i]) * 0.015;
        fy[i] += (cy - ys[i]) * 0.015;
      }
    }
    const cap = 44 * cool;
    for (let i = 0; i < n; i++) {
      if (i === anchor) continue;
      const f = Math.hypot(fx[i], fy[i]);
      const k = f > cap ? cap / f : 1;
      xs[i] += fx[i] * k;
      ys[i] += fy[i] * k;
    }
  }
  const positions: Record<string, Point> = {};
  names.forEach((name, i) => (positions[name] = { x: xs[i], y: ys[i] }));
  const clusters = input.clusters.map((c, g) => {
    const box = clusterBox(groups[g].map((i) => positions[names[i]]));
    if (!box) return c;
    const boxed: CharacterCluster = { ...c, manualRect: box };
    delete boxed.hull;
    delete boxed.sector;
    return boxed;
  });
  return { positions, clusters };
}
