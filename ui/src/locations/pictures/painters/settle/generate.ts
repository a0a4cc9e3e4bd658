// A settlement grown from its look: tiles placed by layout and moved off a
// river, districts built on them, main roads between them, the river,
// bridges, canals, walls and the lie of the land.

import { ERAS, STYLES, rng, settlementSize } from "../..";
import { PI, TAU, cos, hypot, sin } from "../math";
import { DistrictKit, type SceneLists } from "./districtKit";
import { buildDistrict } from "./districtContents";
import { OLD_CORE, assignDistricts, eraSpan } from "./districts";
import type { Pt, Road, SettleGen, SettleLook, Wall } from "./settleTypes";
import { SP, tilePlaces } from "./tilePlaces";

/** The margin round the farthest tile, and the distance within which a tile gets a bridge. */
export const MARGIN = 106.92;
/** Half the river's water band: inside it the ground is water. */
export const RIVER_HALF = 24.75;
export const RIVER_W = 49.5;

const LAYOUT_WATER: Readonly<Record<string, string>> = { bridge: "through", river: "through", harbour: "coast", canal: "none" };
const LAYOUT_WALLS: Readonly<Record<string, string>> = { grid: "stone", castle: "stone", organic: "stone", star: "star" };
const LAYOUT_GROUND: Readonly<Record<string, string>> = { hill: "hilltop", castle: "hillside", harbour: "hillside", strip: "valley" };
const SHORE_LAYOUTS: ReadonlySet<string> = new Set(["harbour", "canal", "floating"]);
const WALL_SIZE: Readonly<Record<string, readonly [h: number, t: number]>> = { palisade: [4, 1.5], star: [9, 12], stone: [9, 4] };

/** The river's curve across the scene. */
export function riverCurve(x: number): number {
  return 22 * sin(x / 261.36);
}

/** The water the scene uses: the look's, else the layout's own. */
export function waterOf(look: SettleLook): string {
  return look.water !== "none" ? look.water : (LAYOUT_WATER[look.layout] ?? "none");
}

function groundOf(look: SettleLook): string {
  return look.ground !== "flat" ? look.ground : (LAYOUT_GROUND[look.layout] ?? "flat");
}

function wallsOf(look: SettleLook): string {
  return look.walls !== "none" ? look.walls : (LAYOUT_WALLS[look.layout] ?? "none");
}

function riverLine(R: number, y0: number): Pt[] {
  const n = 48;
  return Array.from({ length: n + 1 }, (_, i) => {
    const x = -1.6 * R + (3.2 * R * i) / n;
    return [x, y0 + riverCurve(x)] as const;
  });
}

function ring(cx: number, cy: number, r: number, sides: number, wobble: (i: number) => number = () => 1): Pt[] {
  return Array.from({ length: sides }, (_, i) => {
    const a = (i / sides) * TAU;
    return [cx + r * wobble(i) * cos(a), cy + r * wobble(i) * sin(a)] as const;
  });
}

/** The scene of a settlement look. */
export function generate(look: SettleLook): SettleGen {
  const rand = rng(7919 * look.seed + 31 * look.layout.length + look.kind.length);
  const tier = settlementSize(look.kind, look).tiles;
  const places = tilePlaces(look.layout, tier, rand);
  const water0 = waterOf(look);
  if (water0 === "through")
    for (const p of places) {
      const off = p.y - riverCurve(p.x);
      if (Math.abs(off) < 82.5) p.y += off < 0 ? -60.5 : 60.5;
    }
  const tiles = assignDistricts(look, places, water0 !== "none", rand);
  const R = Math.max(SP, ...tiles.map((t) => hypot(t.x, t.y))) + MARGIN;

  const groundKind = groundOf(look);
  const Rg = 0.12 * R;
  const ground = (x: number, y: number): number => {
    const a = hypot(x, y) / R;
    if (groundKind === "hilltop") return Rg * Math.max(0, 1 - 0.8 * a * a);
    if (groundKind === "hillside") return Rg * Math.min(1.4, Math.max(0, (y / R + 1) / 2));
    if (groundKind === "valley") return Rg * Math.min(1.4, (y / R) * (y / R));
    return 0;
  };
  const quay = SHORE_LAYOUTS.has(look.layout);
  const shoreY = quay || water0 === "coast" || water0 === "lake" ? (water0 === "lake" ? -MARGIN : -53.46) : null;
  const alongY = R - 41.58;
  const inWater = (x: number, y: number): boolean => {
    if (water0 === "through" && Math.abs(y - riverCurve(x)) < RIVER_HALF) return true;
    if (water0 === "along" && Math.abs(y - alongY - riverCurve(x)) < RIVER_HALF) return true;
    if (shoreY !== null && y < shoreY) return true;
    return groundKind === "island" && hypot(x, y) > 1.02 * R;
  };

  const lists: SceneLists = { blds: [], areas: [], roads: [], water: [], fields: [] };
  const style = STYLES.find((s) => s.id === look.style) ?? STYLES[1]!;
  const village = look.kind === "village";
  tiles.forEach((tile, i) => {
    const kit = new DistrictKit(tile, i, style, rand, lists);
    kit.area(0, 0, SP, SP, village ? [84, 112, 70] : [104, 106, 110]);
    buildDistrict(kit, look.pop);
  });

  // Nothing is built in the water: a through river clears a band wider than the building.
  const blds = lists.blds.filter((b) => {
    if (water0 === "through" && Math.abs(b.y - riverCurve(b.x)) < RIVER_HALF + 0.4 * Math.max(b.w, b.d)) return false;
    return !inWater(b.x, b.y);
  });
  for (const b of blds) b.z = ground(b.x, b.y);
  const mid = (poly: readonly Pt[]) =>
    poly.reduce<[number, number]>((m, [x, y]) => [m[0] + x / poly.length, m[1] + y / poly.length], [0, 0]);
  const areas = lists.areas.filter((a) => !inWater(...mid(a.poly)));
  const fields = lists.fields.filter((f) => !inWater(...mid(f)));

  const roads: Road[] = [...lists.roads];
  for (let i = 1; i < tiles.length; i++) {
    const t = tiles[i]!;
    let near = tiles[0]!;
    for (let j = 0; j < i; j++) if (hypot(tiles[j]!.x - t.x, tiles[j]!.y - t.y) < hypot(near.x - t.x, near.y - t.y)) near = tiles[j]!;
    roads.push({
      pts: [
        [near.x, near.y],
        [t.x, t.y],
      ],
      w: 7,
      main: true,
    });
  }

  const water = lists.water.filter((w) => w.kind !== "disc" || !inWater(w.cx, w.cy));
  const bridges: Road[] = [];
  if (water0 === "through") {
    water.unshift({ kind: "river", line: riverLine(R, 0), w: RIVER_W });
    for (const t of tiles) {
      if (bridges.length >= 3) break;
      const y = riverCurve(t.x);
      if (Math.abs(t.y - y) < MARGIN)
        bridges.push({
          pts: [
            [t.x, y - 40],
            [t.x, y + 40],
          ],
          w: 10,
          main: true,
          kind: "bridge",
        });
    }
  } else if (water0 === "along") water.unshift({ kind: "river", line: riverLine(R, alongY), w: RIVER_W });
  if (look.layout === "canal")
    for (let e = 0; e < 4; e++) {
      const r = 1.1 * (e + 0.5) * SP;
      const line = Array.from({ length: 25 }, (_, i) => {
        const a = 0.15 + (i / 24) * (PI - 0.3);
        return [r * cos(a), r * sin(a)] as const;
      });
      water.push({ kind: "river", line, w: 12 });
    }

  const walls: Wall[] = [];
  const towers: Pt[] = [];
  const wallKind = wallsOf(look);
  if (wallKind !== "none") {
    const core = tiles.filter((t, i) => i === 0 || OLD_CORE.has(t.district));
    const r = Math.max(...core.map((t) => hypot(t.x, t.y))) + 73.656;
    const { s } = eraSpan(look);
    if (s >= 3) roads.push({ pts: [...ring(0, 0, r, 24), ring(0, 0, r, 24)[0]!], w: 16, main: true, kind: "boulevard" });
    else {
      const star = wallKind === "star" || look.layout === "star";
      const poly = star ? ring(0, 0, r, 18, (i) => (i % 2 === 0 ? 1.12 : 0.94)) : ring(0, 0, r, 24);
      const [h, t] = WALL_SIZE[star ? "star" : wallKind] ?? WALL_SIZE.stone!;
      walls.push({ poly, kind: star ? "star" : wallKind, h, t });
      if (!star && wallKind === "stone") poly.forEach((p, i) => i % 3 === 0 && towers.push(p));
    }
  }

  const counts = new Map<string, number>();
  for (const t of tiles) counts.set(t.era, (counts.get(t.era) ?? 0) + 1);
  const layers = ERAS.filter((e) => counts.has(e.id)).map((e) => ({ era: e.id, people: (look.pop * counts.get(e.id)!) / tiles.length }));

  return {
    roads,
    water,
    areas,
    blds,
    walls,
    towers,
    fields,
    layers,
    tiles,
    tier,
    R,
    bridges,
    ground,
    inWater,
    water0,
    shoreY,
    quay,
  };
}
