import { beforeAll, describe, expect, it } from "vitest";
import { VAR, armyLayout, resetLook, setLook, state, type ChoiceValue } from "../..";
import { builtSolids } from "..";
import { LOOK_DEFAULTS } from "../kindTexts";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";
import { armySpots, giantSpots } from ".";
import { wildArt } from "./wildArt";
import { herdSpots, shownOf } from "./herd";

beforeAll(installLookDefaults);

function look(kind: string, choices: Record<string, ChoiceValue> = {}, seed = 1, heightM = VAR(kind)!.h): void {
  resetLook();
  Object.assign(state, { v: kind, heightM, widthKm: VAR(kind)!.w });
  setLook(kind, { seed, choices: { ...(LOOK_DEFAULTS[kind] ?? {}), ...choices } });
}

describe("an army", () => {
  it.each([
    // choices, figures drawn
    [{}, 24 * 6],
    [{ fighters: 700 }, 19 * 6],
    [{ formation: "Column", abreast: "3" }, 3 * 34],
    [{ formation: "Block" }, 13 * 13],
    [{ formation: "Camp" }, 0],
  ] as const)("%o draws the figures its size model caps (%i)", (choices, figures) => {
    look("army", choices);
    expect(armySpots()).toHaveLength(figures);
    const [across, deep] = armyLayout({ ...LOOK_DEFAULTS.army, ...choices }).figures;
    expect(across * deep).toBe(figures);
  });

  it("in a battle line of 4,200 six deep has 700 files drawn as 24 across and 6 deep", () => {
    look("army");
    const layout = armyLayout({ ...LOOK_DEFAULTS.army });
    expect([layout.files, layout.ranks]).toEqual([700, 6]);
    const spots = armySpots();
    expect(new Set(spots.map(([x]) => x)).size).toBe(24);
    expect(new Set(spots.map(([, y]) => y)).size).toBe(6);
  });

  it("in a battle line has no solids; switching to a camp draws the era's camp", () => {
    look("army");
    expect(builtSolids("army")).toEqual([]);
    const camps = ["Ancient", "Medieval", "Pike and shot"].map((era) => {
      look("army", { formation: "Camp", era });
      return builtSolids("army");
    });
    for (const camp of camps) expect(camp.length).toBeGreaterThan(50);
    expect(new Set(camps.map((c) => JSON.stringify(c))).size).toBe(3);
  });

  it("in a camp draws its tents and no figures", () => {
    const svg = paintFeature({ kind: "army", choices: { formation: "Camp" } }, { width: 360, height: 240 });
    const line = paintFeature({ kind: "army" }, { width: 360, height: 240 });
    // Fighters are drawn with their legs as lines; tents are faces only.
    expect((line.match(/<line /g) ?? []).length).toBeGreaterThan(200);
    expect(svg).not.toMatch(/<line /);
  });
});

describe("counted figures", () => {
  it.each([
    // kind, count, figures drawn
    ["dragon", 1, 1],
    ["dragon", 3, 3],
    ["dragon", 100, 7],
    ["wolves", 8, 8],
    ["wolves", 100, 12],
    ["giant", 50, 5],
    ["raiders", 700, 8],
  ] as const)("%s counted %i draws %i", (kind, count, shown) => {
    look(kind, { count });
    expect(shownOf(kind)).toBe(shown);
  });

  it("spreads giants within 0.4 of the centre and 0.22 apart, one alone in the middle", () => {
    look("giant", { count: 5 }, 2);
    const spots = giantSpots();
    expect(spots).toHaveLength(5);
    for (const [x, y] of spots) expect(Math.hypot(x, y)).toBeLessThanOrEqual(0.4);
    for (const [i, [x, y]] of spots.entries())
      for (const [u, v] of spots.slice(i + 1)) expect(Math.hypot(x - u, y - v)).toBeGreaterThan(0.22);
    look("giant", { count: 1 });
    expect(giantSpots()).toEqual([[0, 0]]);
  });

  it("places herds from their own named streams: another seed moves them, the same seed does not", () => {
    look("wolves", {}, 2);
    const a = herdSpots("wolves", 8, 0.5, 0.16);
    look("wolves", {}, 3);
    expect(herdSpots("wolves", 8, 0.5, 0.16)).not.toEqual(a);
    look("wolves", {}, 2);
    expect(herdSpots("wolves", 8, 0.5, 0.16)).toEqual(a);
  });
});

describe("a dragon", () => {
  it.each([
    ["Flying", false],
    ["Perched", false],
    ["Asleep on a hoard", true],
  ] as const)("%s: lies on a hoard of solids %s", (pose, hoard) => {
    look("dragon", { pose });
    expect(builtSolids("dragon").length > 0).toBe(hoard);
  });

  it("draws each of several dragons smaller down to a floor reached from ten", () => {
    const paint = (count: number) => paintFeature({ kind: "dragon", choices: { count } }, { width: 360, height: 240 });
    expect(paint(10)).toBe(paint(100));
    expect(paint(8)).not.toBe(paint(10));
  });
});

/** The width and height of each figure group's drawing, from its lines, polygons and ellipses. */
function figureBoxes(svg: string): { w: number; h: number }[] {
  return [...svg.matchAll(/<g[^>]*>(.*?)<\/g>/g)].map(([, body]) => {
    const xs: number[] = [];
    const ys: number[] = [];
    const add = (x: number, y: number) => {
      xs.push(x);
      ys.push(y);
    };
    for (const m of body!.matchAll(/x1="([\d.-]+)" y1="([\d.-]+)" x2="([\d.-]+)" y2="([\d.-]+)"/g)) {
      add(+m[1]!, +m[2]!);
      add(+m[3]!, +m[4]!);
    }
    for (const m of body!.matchAll(/cx="([\d.-]+)" cy="([\d.-]+)" rx="([\d.-]+)" ry="([\d.-]+)"/g)) {
      add(+m[1]! - +m[3]!, +m[2]! - +m[4]!);
      add(+m[1]! + +m[3]!, +m[2]! + +m[4]!);
    }
    for (const m of body!.matchAll(/points="([^"]+)"/g)) for (const p of m[1]!.split(" ")) add(+p.split(",")[0]!, +p.split(",")[1]!);
    return { w: Math.max(...xs) - Math.min(...xs), h: Math.max(...ys) - Math.min(...ys) };
  });
}

describe("wild animals in a picker tile", () => {
  // A tile is 100 units across and shown a few hundred pixels wide: a figure under a fifth of it is a speck.
  const TILE = { cx: 50, cy: 40, R: 40, H: 22, Rv: 40, yaw: 0.5, tilt: 0.95, fine: false };
  it.each(["wolves", "bear", "crocodiles", "sharks"])("%s are drawn at least a fifth of the tile across", (kind) => {
    look(kind);
    const boxes = figureBoxes(wildArt(kind, TILE));
    expect(boxes.length).toBeGreaterThan(0);
    for (const b of boxes) expect(Math.max(b.w, b.h)).toBeGreaterThanOrEqual(20);
  });
});
