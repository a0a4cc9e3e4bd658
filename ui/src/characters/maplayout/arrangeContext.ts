// What one try of an arrangement works from, and the steps both arrangements share:
// the overlap test of a placing and the repair of its positions.

import { footprintsOverlap } from "./footprints";
import type { GroupPlan, SharedOf } from "./groupChain";
import type { Box, Footprint, GroupShape, LayoutModel, Metrics, Point, Sphere } from "./layoutModel";
import type { Arch } from "./linkShapes";
import { ProblemCounter } from "./problemCounter";
import { repairPass, type RepairRange } from "./repairPass";

export interface TryContext {
  model: LayoutModel;
  plan: GroupPlan;
  footprint: (name: string) => Footprint;
  shared: SharedOf;
  /** The characters each one shares scenes with, and how many, in cast order. */
  partners: ReadonlyMap<string, readonly [string, number][]>;
  protagonists: readonly string[];
  m: Metrics;
}

/** One arrangement before scoring. */
export interface Arrangement {
  positions: Map<string, Point>;
  shapes: Record<string, GroupShape>;
  centre: Point;
  sphere?: Sphere;
  /** The group names' boxes, which labels keep clear of. */
  nameBoxes: Box[];
  arches: Map<string, Arch>;
  /** Crossings and crowded links left after the repair. */
  problems: number;
}

/** Pairs of names whose footprints overlap with padding `pad`. */
export function overlappingPairs(
  positions: ReadonlyMap<string, Point>,
  footprint: (n: string) => Footprint,
  pad: number,
): [string, string][] {
  const items = [...positions].map(([n, p]) => ({ n, p, f: footprint(n) }));
  items.sort((a, b) => a.p.x - b.p.x);
  const widest = Math.max(0, ...items.map((i) => i.f.w));
  const out: [string, string][] = [];
  for (let i = 0; i < items.length; i++) {
    for (let j = i + 1; j < items.length; j++) {
      if (items[j].p.x - items[i].p.x >= widest + pad) break;
      if (footprintsOverlap(items[i].p, items[i].f, items[j].p, items[j].f, pad)) out.push([items[i].n, items[j].n]);
    }
  }
  return out;
}

/** True when no two footprints overlap. */
export function isClear(positions: ReadonlyMap<string, Point>, footprint: (n: string) => Footprint, pad: number): boolean {
  return overlappingPairs(positions, footprint, pad).length === 0;
}

/**
 * The repair pass over a placing: each call moves the positions in place within the
 * ranges given and returns the problems left. The counts are kept from one call to
 * the next, so a second pass over other ranges starts from where the first ended.
 */
export function positionRepair(
  ctx: TryContext,
  positions: Map<string, Point>,
  arches: ReadonlyMap<string, Arch>,
): (ranges: ReadonlyMap<string, RepairRange>, pad: number) => number {
  const names = [...positions.keys()];
  const xs = Float64Array.from(names, (n) => positions.get(n)!.x);
  const ys = Float64Array.from(names, (n) => positions.get(n)!.y);
  const fps = names.map(ctx.footprint);
  const counter = new ProblemCounter(names, fps, xs, ys, ctx.model.links, arches);
  return (ranges, pad) => {
    const left = repairPass(
      fps,
      names.map((n) => ranges.get(n) ?? null),
      counter,
      pad,
    );
    names.forEach((n, i) => positions.set(n, { x: xs[i], y: ys[i] }));
    return left;
  };
}

/** For every character, the others it shares scenes with. */
export function partnersOf(cast: readonly string[], shared: SharedOf): Map<string, [string, number][]> {
  const out = new Map<string, [string, number][]>(cast.map((n) => [n, []]));
  for (let i = 0; i < cast.length; i++) {
    for (let j = 0; j < cast.length; j++) {
      const s = i === j ? 0 : shared(cast[i], cast[j]);
      if (s > 0) out.get(cast[i])!.push([cast[j], s]);
    }
  }
  return out;
}

/** Orders characters by how strongly they pull one way (ascending), then scene count (most first), then name. */
export function byPull(names: readonly string[], pull: (n: string) => number, ctx: TryContext): string[] {
  const count = (n: string) => ctx.model.sceneCounts[n] ?? 0;
  return names
    .map((n) => ({ n, pull: pull(n) }))
    .sort((a, b) => a.pull - b.pull || count(b.n) - count(a.n) || a.n.localeCompare(b.n))
    .map((e) => e.n);
}
