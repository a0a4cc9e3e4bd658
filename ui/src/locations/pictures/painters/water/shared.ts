// What the water painters share: water levels by season, the two low hills
// every water kind's land carries, the bank materials and a cache that
// holds one look's prepared layout.

import { KP, LK, hash, q, sstep } from "../..";
import { gauss } from "../math";

/** Water stands just below zero; banks start at 0. */
export const WATER_Z = -0.012;

export type WaterPoint = readonly [z: number, material: number];

const RIVER_SEASON: Readonly<Record<string, number>> = { Normal: 1, High: 1.35, Flood: 1.8, Low: 1 };
const LAKE_SEASON: Readonly<Record<string, number>> = { Normal: 1, High: 1.08, Flood: 1.16, Low: 0.82 };
const LOCH_SEASON: Readonly<Record<string, number>> = { Normal: 1, High: 1.06, Flood: 1.14, Low: 0.86 };

function factor(table: Readonly<Record<string, number>>): number {
  const s = LK.season;
  return typeof s === "string" && Object.prototype.hasOwnProperty.call(table, s) ? table[s]! : 1;
}

/** How much wider a river runs in the look's season. */
export const riverSeason = (): number => factor(RIVER_SEASON);
/** How far a lake's water reaches in the look's season. */
export const lakeSeason = (): number => factor(LAKE_SEASON);
/** The same for a long lake between hills. */
export const lochSeason = (): number => factor(LOCH_SEASON);

/** The two low hills of the look: their centres in the unit disc. */
export function hills(): readonly [readonly [number, number], readonly [number, number]] {
  return [
    [-0.4 + (q(20) - 0.5) * 0.4, 0.5 + (q(21) - 0.5) * 0.3],
    [0.5 + (q(22) - 0.5) * 0.4, -0.5 + (q(23) - 0.5) * 0.3],
  ];
}

/** The height of bank land at distance e from the water: a rise over 0.2, and the two hills. */
export function bankHeight(x: number, y: number, e: number): number {
  const [h1, h2] = hills();
  return 0.03 * Math.min(1, e / 0.2) + 0.03 * gauss(x, y, h1[0], h1[1], 0.25) + 0.03 * gauss(x, y, h2[0], h2[1], 0.2);
}

/** The shore type of the look: its `banks`, else its `beach`. */
export function shoreType(): string {
  const b = LK.banks ?? LK.beach;
  return typeof b === "string" ? b : "Grass";
}

/** Bank land at distance e from the water with height t, by shore type. */
export function bank(x: number, y: number, e: number, t: number, type = shoreType()): WaterPoint {
  switch (type) {
    case "Sand":
      if (e < 0.04) return [0.005, 6];
      break;
    case "Shingle":
      if (e < 0.05) return [0.006, 7];
      break;
    case "Reeds":
      if (e < 0.035) return [0.004, 8];
      break;
    case "Rocks":
    case "Rock":
      if (e < 0.035) return [0.006 + 0.012 * hash(Math.round(70 * x), Math.round(70 * y)), 9];
      break;
    case "Cliffs":
    case "Cliff":
      return e < 0.03 ? [t + 0.1 * sstep(0, 0.03, e), 11] : [t + 0.1, 0];
  }
  return [t, 0];
}

/** Banks at distance e, with the ordinary bank height there. */
export function banksAt(x: number, y: number, e: number, type = shoreType()): WaterPoint {
  return bank(x, y, e, bankHeight(x, y, e), type);
}

/** A layout built once per look: rebuilt when the look (its key) or its prepared kind changes. */
export function perLook<T>(build: () => T): () => T {
  let key: string | undefined;
  let kp: unknown = null;
  let value: T | null = null;
  return () => {
    if (value === null || key !== LK.key || kp !== KP) {
      value = build();
      key = LK.key;
      kp = KP;
    }
    return value;
  };
}

/** The look's seed (1 when it has none). */
export function seedNow(): number {
  return typeof LK.seed === "number" ? LK.seed : 1;
}
