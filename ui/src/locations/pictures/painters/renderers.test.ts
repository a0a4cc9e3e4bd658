import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { LK, resetLook, setLook } from "..";
import {
  Camera,
  MESH_CACHE,
  MESHES,
  buildMesh,
  draw,
  edgeFade,
  faceMaterial,
  heightNormaliser,
  landPal,
  perspective,
  steepExponent,
  height,
  shapeOf,
} from ".";
import { installLookDefaults } from "./testing/paintFeature";

beforeAll(installLookDefaults);
beforeEach(() => {
  resetLook();
  MESH_CACHE.clear();
});

const frame = { cx: 400, cy: 300, R: 120, H: 60, Rv: 135, yaw: 0.5, tilt: 0.9, fine: true };

describe("the relief mesh", () => {
  it.each([
    ["peak", true, 3741],
    ["peak", false, 1081],
    ["village", true, 2341],
    ["village", false, 833],
  ] as const)("%s fine=%s has %i points", (kind, fine, points) => {
    const mesh = buildMesh(kind, fine);
    expect(mesh.n).toBe(points);
    expect(mesh.x.length).toBe(points);
    // Every triangle index points at a real point.
    expect(Math.max(...mesh.tris)).toBe(points - 1);
  });

  it("a fine ordinary mesh has 7,370 triangles, the centre fan first", () => {
    const mesh = buildMesh("peak", true);
    expect(mesh.tris.length / 3).toBe(7370);
    expect([...mesh.tris.slice(0, 3)]).toEqual([0, 1, 2]);
    // The fan closes on the ring's first point.
    expect([...mesh.tris.slice(3 * 109, 3 * 110)]).toEqual([0, 110, 1]);
  });

  it("keeps lo at most 0 and hi at least 0", () => {
    setLook("canyon");
    const mesh = buildMesh("canyon", false);
    expect(mesh.lo).toBeLessThan(-0.9);
    expect(mesh.hi).toBeGreaterThanOrEqual(0);
  });
});

describe("the height", () => {
  it.each([
    [100, 0.5],
    [50, 1],
    [0, 2],
    [undefined, 1],
  ])("steep %s raises the shape to the power %s", (steep, k) => {
    expect(steepExponent(steep)).toBeCloseTo(k, 12);
  });

  it.each([0, 100])("steep %i changes the height by its exponent and keeps the sign of cut ground", (steep) => {
    const k = steepExponent(steep);
    setLook("peak", { seed: 1, choices: { steep } });
    const z = shapeOf("peak", 0.3 * Math.cos(1), 0.3 * Math.sin(1), 0.3, 1);
    expect(height("peak", 0.3, 1)).toBeCloseTo(z ** k, 12);
    setLook("canyon", { seed: 1, choices: { steep } });
    expect(height("canyon", 0.01, Math.PI / 2)).toBeLessThan(0);
  });
});

describe("faces", () => {
  it.each([
    [[4, 4, 9], 4],
    [[4, 9, 4], 4],
    [[9, 4, 4], 4],
    [[1, 2, 3], 2],
    [[0, 0, 0], 0],
  ])("materials %j give %i", ([a, b, c], m) => {
    expect(faceMaterial(a!, b!, c!)).toBe(m);
  });

  it("a flat land mesh draws with u = 1 and finite points", () => {
    const flat = { lo: 0, hi: 0 } as Parameters<typeof heightNormaliser>[1];
    expect(heightNormaliser("peak", flat)).toBe(1);
    const svg = draw("nosuchland", frame);
    expect(svg).not.toMatch(/NaN|Infinity/);
    expect(svg.match(/<polygon/g)).toHaveLength(7370);
  });

  it("writes points to one decimal, both colours alike and the opacity only below 0.99", () => {
    setLook("peak");
    const svg = draw("peak", frame);
    const faces = svg.match(/<polygon [^>]*\/>/g)!;
    for (const f of faces.slice(0, 200).concat(faces.slice(-200))) {
      expect(f).toMatch(
        /^<polygon points="-?\d+\.\d,-?\d+\.\d -?\d+\.\d,-?\d+\.\d -?\d+\.\d,-?\d+\.\d" fill="rgb\(\d+,\d+,\d+\)" stroke="rgb\(\d+,\d+,\d+\)" stroke-width="0.6"( opacity="0\.\d\d")?\/>$/,
      );
      const [, fill, stroke] = /fill="([^"]+)" stroke="([^"]+)"/.exec(f)!;
      expect(fill).toBe(stroke);
    }
    // The rim fades out and the summit is opaque.
    expect(faces.some((f) => / opacity="0\.0\d"/.test(f))).toBe(true);
    expect(faces.some((f) => !f.includes("opacity"))).toBe(true);
  });
});

describe("camera and fade", () => {
  it.each([
    [0, 1],
    [0.3, 1],
    [0.55, 1],
    [0.775, 0.5 ** 1.5],
    [1, 0],
    [1.2, 0],
  ])("the edge fade at r %s is %s", (r, o) => {
    expect(edgeFade(r)).toBeCloseTo(o, 12);
  });

  it.each([-1600, -5000, -1440])("depth %i gives a finite perspective, at most the nearest factor", (d) => {
    const k = perspective(d);
    expect(Number.isFinite(k)).toBe(true);
    expect(k).toBe(10);
  });

  it("leaves ordinary depths unchanged", () => {
    expect(perspective(0)).toBe(1);
    expect(perspective(400)).toBe(0.8);
    expect(perspective(-800)).toBe(2);
  });

  it("projects a point at the eye to a finite place", () => {
    // Straight down from 1600 pixels up: depth −1600 without the floor.
    const cam = new Camera({ cx: 0, cy: 0, R: 1, yaw: 0, tilt: Math.PI / 2 }, 1);
    for (const z of [1600, 5000]) {
      const p = cam.project(0.1, 0.1, z);
      expect([p.x, p.y, p.k].every(Number.isFinite)).toBe(true);
    }
  });
});

describe("palettes", () => {
  it("the default peak has granite rock, grassy low ground and its snow line at 0.6244", () => {
    setLook("peak");
    const pal = landPal("peak")!;
    expect(pal.snow).toBeCloseTo(0.6244, 12);
    expect(pal.mid).toEqual([108, 112, 122]);
    expect(pal.low).toEqual([58, 74, 63]);
    expect(pal.bands).toBe(0);
  });

  it.each([
    [{ rock: "Basalt" }, { mid: [80, 78, 80], band: [44, 42.9, 44] }],
    [{ cover: "Bare" }, { low: [108 * 0.72, 112 * 0.72, 122 * 0.72] }],
    [{ cover: "Wooded" }, { low: [50, 80, 48] }],
    [{ snow: 0 }, { snow: 2 }],
    [{ snow: 100 }, { snow: 0.1 }],
    [{ strata: "Faint" }, { bands: 0.1 }],
  ])("%j changes the peak's palette", (choices, want) => {
    setLook("peak", { seed: 1, choices });
    const pal = landPal("peak")!;
    for (const [k, v] of Object.entries(want)) {
      const got = pal[k as keyof typeof pal] as number | number[];
      if (Array.isArray(v)) (v as number[]).forEach((c, i) => expect((got as number[])[i]).toBeCloseTo(c, 9));
      else expect(got).toBeCloseTo(v as number, 9);
    }
  });

  it("a mesa keeps its bold bands and a canyon's river floor sets its water level", () => {
    setLook("mesa");
    expect(landPal("mesa")!.bands).toBe(0.22);
    setLook("canyon");
    expect(landPal("canyon")!.water).toBe(0.05);
  });
});

describe("the mesh cache", () => {
  it("drops its oldest entry once it holds more than 160", () => {
    setLook("hills", { seed: 1 });
    MESHES("hills", false);
    const first = [...MESH_CACHE.keys()][0];
    for (let seed = 2; seed <= 162; seed++) {
      setLook("hills", { seed });
      MESHES("hills", false);
      expect(MESH_CACHE.size).toBeLessThanOrEqual(161);
    }
    expect(MESH_CACHE.has(first!)).toBe(false);
    expect(MESH_CACHE.size).toBe(161);
    // The newest is served from the cache, not rebuilt.
    expect(MESHES("hills", false)).toBe([...MESH_CACHE.values()].at(-1));
    expect(LK.seed).toBe(162);
  });
});
