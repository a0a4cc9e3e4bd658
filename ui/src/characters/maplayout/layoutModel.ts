// What the layout engine takes and gives back: plain JSON both ways, so the
// page can post a model to a worker and store the answer as it comes.

import type { ClusterSector } from "../mapmodel/relTreeRecord";
import type { Zone } from "../model/castOrder";

export interface Point {
  x: number;
  y: number;
}

/** An axis-aligned box by its edges. */
export interface Box {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

/** A node's box around its centre: `r` is the node radius, `top` and `bottom` reach above and below the centre. */
export interface Footprint {
  r: number;
  w: number;
  top: number;
  bottom: number;
}

export interface LayoutGroup {
  id: string;
  name: string;
  chars: string[];
}

export interface LayoutLink {
  id: string;
  chars: string[];
  label: string;
  /** How many moments the relationship has. */
  moments: number;
}

export type LayoutView = "onion" | "topdown";

/** One arrangement's input, built by the map from its records. */
export interface LayoutModel {
  /** The cast in pill order. */
  chars: string[];
  /** Each character's zone; a missing name counts as extras. */
  tiers: Record<string, Zone>;
  protagonists: string[];
  sceneCounts: Record<string, number>;
  /** Scenes each pair shares project-wide, by `pairKey`. */
  shared: Record<string, number>;
  groups: LayoutGroup[];
  footprints: Record<string, Footprint>;
  view: LayoutView;
  links: LayoutLink[];
  /** Scale factor, at least 1. */
  spread: number;
  /** Group id → angle of its members' centre on the current onion; empty otherwise. */
  groupAngles: Record<string, number>;
}

/** A group's sector on the onion, as the map keeps it. */
export interface SectorShape extends ClusterSector {
  kind: "sector";
}

export interface BoxShape {
  kind: "box";
  x: number;
  y: number;
  w: number;
  h: number;
}

export type GroupShape = SectorShape | BoxShape;

export interface SphereBand {
  tier: Zone;
  r0: number;
  r1: number;
}

export interface Sphere {
  cx: number;
  cy: number;
  core: number;
  outer: number;
  bands: SphereBand[];
}

/** The answer of one arrangement. */
export interface LayoutAnswer {
  positions: Record<string, Point>;
  shapes: Record<string, GroupShape>;
  centre: Point;
  bounds: Box;
  sphere?: Sphere;
  labelClashes: number;
  unplacedShared: string[];
}

/** The sector of characters in no group. */
export const UNGROUPED = "__ungrouped";

/** Lengths of one try at scale `s` with column width `c`. */
export interface Metrics {
  gap: number;
  ring: number;
  core: number;
  slice: number;
  col: number;
}

export function metricsFor(s: number, c: number): Metrics {
  return { gap: 34 * s, ring: 64 * s, core: 70 * s, slice: 40 * s, col: c };
}

/** One worker's share of an arrangement: the tries of `round` whose place leaves `part` over when divided by `parts`. */
export interface PartRequest {
  model: LayoutModel;
  round: 0 | 1;
  part: number;
  parts: number;
}
