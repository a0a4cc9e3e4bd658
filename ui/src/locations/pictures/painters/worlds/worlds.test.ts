import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook } from "../..";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";
import { EARTH_KM } from "./worldArt";

beforeAll(installLookDefaults);
beforeEach(resetLook);

const FULL = { width: 400, height: 250, fine: true };

/** The globe's centre and radius: the world's clip circle. */
function globe(svg: string): { cx: number; cy: number; r: number } {
  const m = /<clipPath id="swclip"><circle cx="([\d.-]+)" cy="([\d.-]+)" r="([\d.]+)"\/>/.exec(svg);
  if (!m) throw new Error("no globe");
  return { cx: Number(m[1]), cy: Number(m[2]), r: Number(m[3]) };
}

/** How far out the first moon circles, in radii of the globe, undoing the orbit's flattening. */
function firstMoonDistance(svg: string, tilt: number): number {
  const g = globe(svg);
  const m = /<circle cx="([\d.-]+)" cy="([\d.-]+)" r="[\d.]+" fill="rgb\(170,166,160\)"\/>/.exec(svg);
  if (!m) throw new Error("no moon");
  const flat = 0.5 * Math.max(0.12, Math.cos((tilt * Math.PI) / 180));
  const dx = Number(m[1]) - g.cx;
  const dy = (Number(m[2]) - g.cy) / flat;
  return Math.hypot(dx, dy) / g.r;
}

describe("moons", () => {
  it.each([
    ["gasgiant", { prings: "None" }, 1.7],
    ["gasgiant", { prings: "Faint" }, 2.3],
    ["gasgiant", { prings: "Broad" }, 2.3],
    ["icegiant", { prings: "None" }, 1.7],
    ["planet", { prings: "None" }, 1.65],
    ["planet", { prings: "Bright" }, 2.25],
    ["dwarfplanet", {}, 2],
  ] as const)("a %s with %j has its first moon %f radii out", (kind, choices, radii) => {
    const svg = paintFeature({ kind, choices: { ...choices, moons: "One" } }, FULL);
    // Points are written to one decimal, so the distance is good to about a hundredth of a radius.
    expect(firstMoonDistance(svg, 52)).toBeCloseTo(radii, 1);
  });

  it("a ringless gas giant draws no ring at all", () => {
    const ringed = paintFeature({ kind: "gasgiant", choices: { prings: "Broad", moons: "Two" } }, FULL);
    const plain = paintFeature({ kind: "gasgiant", choices: { prings: "None", moons: "Two" } }, FULL);
    expect(ringed).toMatch(/<path d="M[^"]+ A/);
    expect(plain).not.toMatch(/<path d="M[^"]+ A/);
  });

  it("puts a moon behind the globe when its angle's sine is negative", () => {
    // At seed 1 the second moon is at 3.7 radians; turned by 30 degrees its sine is negative, so it is drawn before the globe.
    const svg = paintFeature({ kind: "gasgiant", choices: { prings: "None", moons: "Two" } }, FULL);
    const second = svg.indexOf('fill="rgb(198,186,162)"');
    const body = svg.indexOf('<g clip-path="url(#swclip)">');
    expect(second).toBeGreaterThan(0);
    expect(second).toBeLessThan(body);
  });
});

describe("the Earth mark", () => {
  it.each([
    [EARTH_KM, false],
    [EARTH_KM * 1.14, false],
    [EARTH_KM * 0.86, false],
    [EARTH_KM * 1.2, true],
    [EARTH_KM * 0.5, true],
    [EARTH_KM * 11, true],
  ])("a rocky planet %f km wide shows Earth: %s", (widthKm, shown) => {
    const svg = paintFeature({ kind: "planet", widthKm }, FULL);
    expect(svg.includes("rgb(150,190,230)")).toBe(shown);
    expect(svg.includes(">Earth</text>")).toBe(shown);
  });

  it("is labelled only in full pictures", () => {
    const svg = paintFeature({ kind: "gasgiant" }, { ...FULL, fine: false });
    expect(svg).toContain("rgb(150,190,230)");
    expect(svg).not.toContain(">Earth</text>");
  });

  it("lets the larger of the world and Earth fill the view", () => {
    const giant = globe(paintFeature({ kind: "gasgiant" }, FULL));
    const small = globe(paintFeature({ kind: "moon" }, FULL));
    // 1.25 × 0.42 R with R = 0.32 × 250.
    expect(giant.r).toBeCloseTo(42, 1);
    expect(small.r).toBeCloseTo((42 * 3474) / EARTH_KM, 0);
  });
});
