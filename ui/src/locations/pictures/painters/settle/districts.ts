// Which district each tile is and in which era it was built: old towns at
// the centre of a city that grew outwards, its own era's districts at the
// edge, towers and stadiums where the look asks for them.

import { ERAS, ERA_IDX } from "../..";
import type { SettleLook, Tile, TilePlace } from "./settleTypes";

/** The districts of a settlement's old core. */
export const OLD_CORE: ReadonlySet<string> = new Set(["oldtown", "square", "castle", "market"]);

/** The founding and present era indices: founded never after now. */
export function eraSpan(look: SettleLook): { o: number; s: number; modernFounded: boolean } {
  const s = ERA_IDX[look.era] ?? 1;
  const o = Math.min(ERA_IDX[look.founded] ?? 1, s);
  return { o, s, modernFounded: look.kind === "city" && o >= 4 };
}

const eraId = (i: number) => ERAS[i]!.id;

function firstTile(look: SettleLook, o: number, modernFounded: boolean): string {
  if (look.kind === "village") return look.layout === "green" || look.layout === "round" ? "green" : "square";
  if (modernFounded) return o >= 5 ? "mega" : "downtown";
  if (look.layout === "castle") return "castle";
  if (look.layout === "market") return "market";
  return "square";
}

function modernDistrict(layout: string, future: boolean, i: number, l: number, chance: (p: number) => boolean): string {
  if (future) return layout === "dome" ? "domes" : chance(0.2) ? "park" : "green-towers";
  if (layout === "sprawl" || layout === "garden" || layout === "newtown") return l < 0.3 ? "midrise" : chance(0.12) ? "park" : "suburb";
  if (layout === "parkland") return i % 3 === 0 ? "park" : "slabs";
  if (layout === "capital") return i % 2 === 1 ? "slabs" : "civic";
  return l < 0.4 ? "downtown" : "midrise";
}

function grownDistrict(look: SettleLook, era: number, l: number, water: boolean, chance: (p: number) => boolean): string {
  if (look.kind === "village") return l > 0.5 || look.layout === "dispersed" || look.layout === "strip" ? "farm" : "cottages";
  if (era <= 1) return "oldtown";
  if (era === 2) return chance(0.2) ? "palace" : "townhouses";
  if (era === 3) return chance(0.3) ? "mill" : water && chance(0.15) ? "docks" : "terraces";
  if (era === 4) return l > 0.75 ? "suburb" : chance(0.15) ? "park" : "midrise";
  return chance(0.2) ? "park" : "green-towers";
}

/** The district and era of every placed tile, with the towers of modern cities. */
export function assignDistricts(look: SettleLook, places: readonly TilePlace[], water: boolean, rand: () => number): Tile[] {
  const { o, s, modernFounded } = eraSpan(look);
  const chance = (p: number) => rand() < p;
  const maxRing = places.reduce((m, t) => Math.max(m, t.ring), 0);
  const tiles: Tile[] = places.map((place, i) => {
    const l = place.ring / (maxRing + 0.5);
    const era = modernFounded ? s : Math.min(s, o + Math.floor(l * Math.max(1, s - o + 1)));
    let district: string;
    if (i === 0) district = firstTile(look, o, modernFounded);
    else if (modernFounded) district = modernDistrict(look.layout, o >= 5, i, l, chance);
    else district = grownDistrict(look, era, l, water, chance);
    return { ...place, district, era: eraId(era) };
  });
  if (look.kind === "city" && s >= 4 && !modernFounded && look.towers !== "none") addTowers(tiles, look.towers, s);
  return tiles;
}

function addTowers(tiles: Tile[], towers: string, s: number): void {
  const tier = tiles.length;
  const downtown = (t: Tile) => {
    t.district = "downtown";
    t.era = eraId(s);
  };
  if (towers === "centre") {
    const n = tier > 19 ? 7 : tier > 10 ? 4 : 2;
    tiles.slice(0, n).forEach(downtown);
    if (tier > 10) {
      const m = Math.max(1, Math.round(tier / 12));
      for (const t of tiles.slice(tier - m)) t.district = "stadium";
    }
  } else if (towers === "beside") {
    const n = tier > 19 ? 5 : 3;
    tiles
      .filter((t) => !OLD_CORE.has(t.district))
      .slice(0, n)
      .forEach(downtown);
  }
}
