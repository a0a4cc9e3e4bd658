import { beforeAll, describe, expect, it } from "vitest";
import { VAR, resetLook, setLook, state, type ChoiceValue, type PictureLook } from "../..";
import { builtSolids } from "..";
import { composeFeature } from "../../compose";
import { registerPainters } from "../paintedKinds";
import { LOOK_DEFAULTS } from "../kindTexts";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";
import { BUILT_GROUNDS, DAM_LAKE, DAM_RIM, HILLFORT_HUTS, heightK, plagueHouses } from ".";

beforeAll(() => {
  installLookDefaults();
  registerPainters();
});

/** Makes a look of the kind current, at its default height unless one is given. */
function look(kind: string, choices: Record<string, ChoiceValue> = {}, heightM = VAR(kind)!.h): void {
  resetLook();
  Object.assign(state, { v: kind, heightM, widthKm: VAR(kind)!.w });
  setLook(kind, { seed: 1, choices: { ...(LOOK_DEFAULTS[kind] ?? {}), ...choices } });
}

const pictureLook = (kind: string, choices: Record<string, string>): PictureLook => ({
  v: 1,
  kind,
  choices,
  seed: 1,
  heightM: null,
  widthKm: null,
  turn: 30,
  tilt: 52,
});

const CROSS = "200,30,30";
const hasColour = (kind: string, c: string) => builtSolids(kind).some(([, col]) => col.join(",") === c);

describe("the height factor", () => {
  it.each([
    // kind, look height, lo, hi, factor
    ["darkfortress", 52, 0.13, 1.55, 1],
    ["darkfortress", 7, 0.13, 1.55, 7 / 52],
    ["darkfortress", 80, 0.13, 1.55, 80 / 52],
    ["dragoncastle", 15, 0.15, 1.5, 15 / 90],
    ["tunnel", 1.8, 0.35, 1.6, 0.35],
    ["tunnel", 14.87, 0.35, 1.6, 1.6],
    ["tunnel", 12, 0.35, 1.6, 12 / 9.1],
    ["port", 24, 0.45, 1.8, 1.8],
    ["port", 1, 0.45, 1.8, 0.45],
  ] as const)("%s at %d m is clamped between %d and %d", (kind, h, lo, hi, want) => {
    look(kind, {}, h);
    expect(heightK(kind, lo, hi)).toBeCloseTo(want, 9);
  });

  it("is 1 for a kind without a default height, never a division by zero", () => {
    look("army", {}, 50);
    expect(heightK("army")).toBe(1);
  });
});

describe("forts", () => {
  it("a hillfort has only its four small huts as solids, each face near one hut", () => {
    look("fort", { ftype: "Hillfort" });
    const solids = builtSolids("fort");
    const near = HILLFORT_HUTS.map(() => 0);
    for (const [pts] of solids) {
      const cx = pts.reduce((s, p) => s + p[0], 0) / pts.length;
      const cy = pts.reduce((s, p) => s + p[1], 0) / pts.length;
      const hut = HILLFORT_HUTS.findIndex(([x, y]) => Math.hypot(cx - x, cy - y) < 0.06);
      expect(hut).toBeGreaterThanOrEqual(0);
      near[hut]!++;
      for (const p of pts) expect(p[2]).toBeLessThan(0.2);
    }
    expect(near.every((n) => n > 0)).toBe(true);
  });

  it("a hillfort's ramparts are its ground: banks stand above the ditches between them", () => {
    look("fort", { ftype: "Hillfort" });
    const z = (r: number) => BUILT_GROUNDS.fort!(r, 0, r)[0];
    expect(z(0.5)).toBeGreaterThan(z(0.58) + 0.05);
    expect(z(0.66)).toBeGreaterThan(z(0.74) + 0.05);
    look("fort", { ftype: "Round tower" });
    expect(Math.abs(BUILT_GROUNDS.fort!(0.5, 0, 0.5)[0] - BUILT_GROUNDS.fort!(0.58, 0, 0.58)[0])).toBeLessThan(0.02);
  });
});

describe("a plague zone", () => {
  it.each([
    ["Village", "Red crosses", 8, true],
    ["Village", "Unmarked", 8, false],
    ["Town", "Red crosses", 22, true],
    ["Town", "Unmarked", 22, false],
  ] as const)("a %s with %s doors has %d houses, crosses shown: %s", (village, marks, houses, crosses) => {
    look("plague", { village, marks });
    expect(plagueHouses()).toHaveLength(houses);
    expect(hasColour("plague", CROSS)).toBe(crosses);
  });
});

describe("grounds", () => {
  it("a dam holds its reservoir behind it and stands in a gorge below the rim", () => {
    look("dam");
    const g = BUILT_GROUNDS.dam!;
    expect(g(0, 0.4, 0.4)[0]).toBe(DAM_LAKE);
    expect(g(0.9, 0, 0.9)[0]).toBeCloseTo(DAM_RIM + 0.02, 6);
    expect(g(0, -0.5, 0.5)[0]).toBeLessThan(0.1);
  });

  it.each([
    ["causeway", { tide: "High" }, { tide: "Low" }],
    ["minefield", { terrain: "Snow" }, { terrain: "Grass" }],
    ["wolves", { season: "Winter" }, { season: "Summer" }],
    ["darkfortress", { site: "Crag" }, { site: "Plain" }],
  ] as const)("%s's ground follows its choice", (kind, one, other) => {
    look(kind, one);
    const a = BUILT_GROUNDS[kind]!(0.3, 0.6, 0.67);
    look(kind, other);
    expect(BUILT_GROUNDS[kind]!(0.3, 0.6, 0.67)).not.toEqual(a);
  });
});

describe("a front line's trench depth", () => {
  const paint = (btype: string, heightM: number) =>
    paintFeature({ kind: "battlefield", heightM, choices: { btype } }, { width: 360, height: 240 });

  it("draws deeper trenches for a deeper front line", () => {
    expect(paint("Front line", 1)).not.toBe(paint("Front line", 6));
  });

  it("is not used by a battlefield, whose picture stays the same", () => {
    expect(paint("Battlefield", 1)).toBe(paint("Battlefield", 6));
  });
});

describe("a dark stronghold under a storm", () => {
  it.each(["darkfortress", "dragoncastle"])("%s moves its lightning to the live layer and draws none in a clear sky", (kind) => {
    const storm = composeFeature(pictureLook(kind, { sky: "Storm" }), { width: 400, height: 250 });
    expect(storm.live).toContain("animation:flash");
    expect(storm.svg).not.toContain("animation:flash");
    const clear = composeFeature(pictureLook(kind, { sky: "Clear" }), { width: 400, height: 250 });
    expect(clear.live).toBe("");
  });
});
