// The records of a settlement scene: the look it grows from, its tiles,
// buildings, roads, water, walls and ground, in scene units (about metres).

import type { SettlementKind, SettlementLook } from "../..";
import type { Rgb } from "../painterTypes";

/** The settlement look with its kind and seed, as the scene cache keys it. */
export interface SettleLook extends SettlementLook {
  kind: SettlementKind;
  seed: number;
}

export type Pt = readonly [number, number];

/** A candidate district tile: centre, turn and the ring it lies in. */
export interface TilePlace {
  x: number;
  y: number;
  rot: number;
  ring: number;
}

export interface Tile extends TilePlace {
  district: string;
  era: string;
}

export type Roof = "gable" | "hip" | "pyramid" | "flat";

/** What a building is: its type decides how it is drawn and whether it may be merged or dropped. */
export type BuildingType =
  | "house"
  | "church"
  | "spire"
  | "hall"
  | "keep"
  | "castletower"
  | "curtain"
  | "barn"
  | "terrace"
  | "factory"
  | "store"
  | "warehouse"
  | "crane"
  | "block"
  | "office"
  | "palace"
  | "stadium"
  | "slab"
  | "tower"
  | "mega"
  | "dome";

export interface Building {
  x: number;
  y: number;
  rot: number;
  w: number;
  d: number;
  storeys: number;
  /** Wall height in scene units. */
  height: number;
  /** Base height of the ground under it, in scene units. */
  z: number;
  roof: Roof;
  pitch: number;
  wall: Rgb;
  roofCol: Rgb;
  type: BuildingType;
  spire: boolean;
  stilts: boolean;
  green: boolean;
  era: string;
  tile: number;
}

export interface Road {
  pts: Pt[];
  w: number;
  main: boolean;
  kind?: "boulevard" | "bridge";
}

export type Water = { kind: "river"; line: Pt[]; w: number } | { kind: "disc"; cx: number; cy: number; r: number };

export interface Area {
  poly: Pt[];
  col: Rgb;
  trees: boolean;
}

export interface Wall {
  poly: Pt[];
  kind: string;
  h: number;
  t: number;
}

export interface EraLayer {
  era: string;
  people: number;
}

/** A generated scene. */
export interface SettleGen {
  roads: Road[];
  water: Water[];
  areas: Area[];
  blds: Building[];
  walls: Wall[];
  towers: Pt[];
  fields: Pt[][];
  layers: EraLayer[];
  tiles: Tile[];
  tier: number;
  R: number;
  bridges: Road[];
  /** Ground height in scene units. */
  ground: (x: number, y: number) => number;
  inWater: (x: number, y: number) => boolean;
  water0: string;
  /** The shore line's y, or null without a shore. */
  shoreY: number | null;
  quay: boolean;
}

/** A drawable part of a building in scene units, heights already doubled. */
export interface Prim {
  x: number;
  y: number;
  rot: number;
  w: number;
  d: number;
  /** Base and wall top. */
  z0: number;
  z1: number;
  roof: Roof;
  roofH: number;
  wall: Rgb;
  roofCol: Rgb;
  /** Sides of a round part (0 for a box). */
  ring: number;
  /** Roof only: a wedge standing on z1 with no walls. */
  roofOnly: boolean;
  /** What it belongs to, for the budget. */
  of: BuildingType | "chimney" | "bridge" | "wall" | "walltower";
  landmark: boolean;
  tile: number;
}
