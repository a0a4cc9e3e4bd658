// The settlement look of villages, towns and cities: eras with their
// household sizes and densities, layouts, building styles, the usual
// populations, and the defaults a new settlement look starts from.

import type { Rgb } from "./shading";

export interface Era {
  id: string;
  name: string;
  /** People per household. */
  household: number;
  /** People per hectare of built-up land. */
  density: number;
}

export const ERAS: readonly Era[] = [
  { id: "ancient", name: "Ancient", household: 5, density: 150 },
  { id: "medieval", name: "Medieval", household: 4.44, density: 110 },
  { id: "early", name: "Early modern", household: 4.81, density: 150 },
  { id: "industrial", name: "Industrial", household: 6.96, density: 279 },
  { id: "modern", name: "Modern", household: 2.4, density: 70 },
  // The future's density is the application's own assumption.
  { id: "future", name: "Future", household: 2.4, density: 120 },
];

export const ERA_IDX: Readonly<Record<string, number>> = Object.fromEntries(ERAS.map((e, i) => [e.id, i]));

export function eraOf(id: unknown): Era {
  return ERAS.find((e) => e.id === id) ?? ERAS[1]!;
}

export interface Layout {
  id: string;
  name: string;
}

const layouts = (pairs: string): Layout[] =>
  pairs.split(";").map((p) => {
    const [id, name] = p.split("=");
    return { id: id!, name: name! };
  });

export const LAYOUTS = {
  village: layouts(
    "street=Street village;green=Green village;cluster=Clustered;round=Round village;strip=Strip village;dispersed=Dispersed farms",
  ),
  town: layouts("market=Market town;grid=Planned grid;castle=Castle town;bridge=Bridge town;harbour=Harbour town;hill=Hill town"),
  city: layouts("ring=Ring city;cgrid=Grid city;organic=Old city;river=River city;canal=Canal city;star=Star city"),
  modernCity: layouts(
    "mgrid=Grid city;garden=Garden city;capital=Planned capital;parkland=Towers in parkland;sprawl=Sprawl;newtown=New town",
  ),
  futureCity: layouts("arcology=Arcology;vertical=Vertical city;linear=Linear city;floating=Floating city;dome=Dome city;eco=Green city"),
} as const;

export interface BuildingStyle {
  id: string;
  name: string;
  wall: Rgb;
  roof: Rgb;
  /** Roof pitch in degrees. */
  pitch: number;
  roofKind: "hip" | "gable" | "flat";
  stilts?: true;
}

export const STYLES: readonly BuildingStyle[] = [
  { id: "thatch", name: "Timber and thatch", wall: [196, 180, 150], roof: [150, 126, 78], pitch: 52, roofKind: "hip" },
  { id: "tile", name: "Stone and tile", wall: [196, 186, 166], roof: [156, 78, 56], pitch: 35, roofKind: "gable" },
  { id: "slate", name: "Slate in snow", wall: [150, 146, 140], roof: [222, 228, 236], pitch: 58, roofKind: "gable" },
  { id: "mud", name: "Mud-brick and courtyards", wall: [196, 160, 118], roof: [182, 146, 104], pitch: 0, roofKind: "flat" },
  { id: "sweep", name: "Sweeping tiled roofs", wall: [176, 150, 120], roof: [72, 78, 86], pitch: 30, roofKind: "hip" },
  { id: "stilts", name: "Timber on stilts", wall: [150, 112, 74], roof: [128, 112, 70], pitch: 52, roofKind: "gable", stilts: true },
  { id: "white", name: "Whitewashed", wall: [236, 234, 228], roof: [210, 206, 196], pitch: 0, roofKind: "flat" },
];

export const SET_WALLS: readonly Layout[] = layouts("none=None;palisade=Palisade;stone=Stone wall;star=Star fort bastions");
export const SET_WATER: readonly Layout[] = layouts(
  "none=None;through=River through;along=River along one side;coast=Coast;lake=Lake shore",
);
export const SET_GROUND: readonly Layout[] = layouts("flat=Flat;hillside=Hillside;hilltop=Hilltop;valley=Valley;island=Island");
export const SET_TOWERS: readonly Layout[] = layouts("centre=At the centre;beside=Beside the old core;none=None");

export type SettlementKind = "village" | "town" | "city";

/** [low, high, usual] people per kind and era. */
export const USUAL: Readonly<Record<SettlementKind, Readonly<Record<string, readonly [number, number, number]>>>> = {
  village: {
    ancient: [50, 500, 150],
    medieval: [50, 500, 100],
    early: [100, 800, 250],
    industrial: [200, 2500, 600],
    modern: [500, 2500, 1000],
    future: [200, 2500, 800],
  },
  town: {
    ancient: [4500, 12000, 6000],
    medieval: [500, 2000, 1000],
    early: [2000, 10000, 4000],
    industrial: [5000, 50000, 15000],
    modern: [5000, 50000, 15000],
    future: [5000, 50000, 15000],
  },
  city: {
    ancient: [10000, 1000000, 100000],
    medieval: [10000, 200000, 50000],
    early: [10000, 700000, 60000],
    industrial: [50000, 6500000, 300000],
    modern: [100000, 10000000, 1000000],
    future: [100000, 10000000, 1000000],
  },
};

export interface SettlementLook {
  layout: string;
  founded: string;
  era: string;
  style: string;
  walls: string;
  water: string;
  ground: string;
  towers: string;
  pop: number;
}

/** The keys a settlement look writes into a look's choices, in order. */
export const SETTLEMENT_KEYS = ["layout", "founded", "era", "style", "walls", "water", "ground", "towers", "pop"] as const;

export const SET_THUMB: Readonly<Record<SettlementKind, Partial<SettlementLook>>> = {
  village: { layout: "green", founded: "medieval", era: "medieval", pop: 600 },
  town: { layout: "market", founded: "medieval", era: "medieval", pop: 2500 },
  city: { layout: "organic", founded: "medieval", era: "modern", pop: 200000 },
};

export function isSettlementKind(kind: unknown): kind is SettlementKind {
  return kind === "village" || kind === "town" || kind === "city";
}

/** The usual population of a kind in an era. */
export function usualPop(kind: SettlementKind, era: string): number {
  return (USUAL[kind][era] ?? USUAL[kind].medieval!)[2];
}

/** The layouts a settlement may take: a city's follow its founding era. */
export function layoutsFor(kind: SettlementKind, look: Pick<SettlementLook, "founded">): readonly Layout[] {
  if (kind !== "city") return LAYOUTS[kind];
  const i = ERA_IDX[look.founded] ?? 1;
  return i >= 5 ? LAYOUTS.futureCity : i >= 4 ? LAYOUTS.modernCity : LAYOUTS.city;
}

export function settleDefaults(kind: SettlementKind): SettlementLook {
  const era = "modern";
  return {
    layout: kind === "city" ? "organic" : LAYOUTS[kind][0]!.id,
    founded: "medieval",
    era,
    style: "tile",
    walls: "none",
    water: "none",
    ground: "flat",
    towers: "centre",
    pop: usualPop(kind, era),
  };
}

/** The settlement look of a look's choices: the kind's defaults overlaid by its texts and a positive `pop`. */
export function settlementLookOf(kind: SettlementKind, choices: Readonly<Record<string, unknown>>): SettlementLook {
  const out = settleDefaults(kind);
  for (const key of SETTLEMENT_KEYS) {
    const v = choices[key];
    if (key === "pop") {
      if (typeof v === "number" && Number.isFinite(v) && v > 0) out.pop = v;
    } else if (typeof v === "string") out[key] = v;
  }
  return out;
}
