import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook } from "../..";
import { SUN_KM, trueScale } from "..";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";

beforeAll(installLookDefaults);
beforeEach(resetLook);

/** Radii of the circles of a star picture: the disc's clip, and the Sun mark. */
function radii(svg: string) {
  const clip = /<clipPath id="sclip"><circle [^>]* r="([\d.]+)"/.exec(svg);
  const ring = /<circle [^>]*r="([\d.]+)" fill="none" stroke="rgb\(255,226,150\)"[^>]*stroke-dasharray="4 4"/.exec(svg);
  const dot = /<circle [^>]*r="1.5" fill="rgb\(255,226,150\)"\/>/.test(svg);
  return { disc: clip ? Number(clip[1]) : null, ring: ring ? Number(ring[1]) : null, dot };
}

// 800 × 500: R = 160, g = 67.2, the larger body 2.15g = 144.48 across its radius.
const FULL = 0.42 * 160 * 2.15;

describe("stars against the Sun", () => {
  it("a red hypergiant fills the view and shows the Sun as a mark too small for a ring", () => {
    const svg = paintFeature({ kind: "hypergiant" });
    const { disc, ring, dot } = radii(svg);
    expect(disc).toBeCloseTo(FULL, 1);
    expect(ring).toBeNull();
    expect(dot).toBe(true);
    expect(svg).toContain(">Our Sun</text>");
  });

  it("a red dwarf is small against a full-size dashed Sun ring", () => {
    const { disc, ring } = radii(paintFeature({ kind: "reddwarf" }));
    expect(ring).toBeCloseTo(FULL, 1);
    expect(disc).toBeCloseTo((FULL * 214000) / SUN_KM, 1);
  });

  it("a sun-like star within 15 percent of the Sun's width has no mark", () => {
    const svg = paintFeature({ kind: "sunlike" });
    expect(svg).not.toContain("Our Sun");
    expect(radii(svg).disc).toBeCloseTo((FULL * 1391000) / SUN_KM, 1);
  });

  it.each([
    [SUN_KM * 4, 100, 100, 25],
    [SUN_KM / 4, 100, 25, 100],
    [1, 100, 1.5, 100],
  ])("trueScale of %d km at 100 px gives %d and %d", (m, full, radius, ref) => {
    const got = trueScale(m, SUN_KM, full);
    expect(got.radius).toBeCloseTo(radius, 9);
    expect(got.ref).toBeCloseTo(ref, 9);
  });
});

describe("the sun-like star's choices", () => {
  const ellipses = (svg: string) => (svg.match(/<ellipse /g) ?? []).length;

  it("has its three fixed spots at seed 1, each a penumbra and an umbra", () => {
    expect(ellipses(paintFeature({ kind: "sunlike" }))).toBe(6);
    expect(ellipses(paintFeature({ kind: "sunlike", choices: { spots: "None" } }))).toBe(0);
    expect(ellipses(paintFeature({ kind: "sunlike", choices: { spots: "Many" } }))).toBeGreaterThan(6);
  });

  it("adds planets on dashed orbits and prominence loops when asked", () => {
    const svg = paintFeature({ kind: "sunlike", choices: { planets: "A few", flares: "Some" } });
    expect((svg.match(/stroke-dasharray="3 5"/g) ?? []).length).toBe(6);
    expect((svg.match(/<path d="M[^"]*Q/g) ?? []).length).toBeGreaterThanOrEqual(8);
  });

  it("widens its corona and bloom with a strong glow", () => {
    const soft = paintFeature({ kind: "sunlike" });
    const strong = paintFeature({ kind: "sunlike", choices: { glow: "Strong" } });
    const corona = (svg: string) => Number(/r="([\d.]+)" fill="url\(#scor\)"/.exec(svg)![1]);
    expect(corona(strong)).toBeCloseTo(corona(soft) * 1.6, 0);
  });

  it("gives every element id the frame's prefix", () => {
    for (const kind of ["sunlike", "binary", "hypergiant"]) {
      const ids = [...paintFeature({ kind, seed: 2 }).matchAll(/ id="([^"]+)"/g)].map((m) => m[1]!);
      expect(ids.length).toBeGreaterThan(3);
      for (const id of ids) expect(id.startsWith("s")).toBe(true);
      expect(new Set(ids).size).toBe(ids.length);
    }
  });
});
