import { afterEach, describe, expect, it } from "vitest";
import {
  KP,
  LK,
  LOOK,
  Q,
  SO,
  SPREAD_TRIES,
  engineCos,
  engineSin,
  hash,
  landKit,
  resetLook,
  rng,
  rngOf,
  rot,
  seasonal,
  seedOf,
  setLook,
  setPrepKind,
  spaceKit,
  spread,
  sstep,
  vnoise,
} from ".";

afterEach(() => {
  resetLook();
  for (const k of Object.keys(LOOK)) delete LOOK[k];
  setPrepKind((_kind, base) => base);
});

describe("the engine's sine", () => {
  // Node's V8 carries the same classic kernel, so below the large-argument path the bits must agree exactly.
  it.each([
    0,
    1e-9,
    0.5,
    0.785398,
    1,
    1.5707963267948966,
    2,
    3,
    Math.PI,
    4.71238898,
    10,
    127.1,
    -127.1,
    311.7,
    1000.5,
    12345.678,
    1e5,
    1.6e6,
  ])("sin(%d) has the bits of the standard kernel", (x) => {
    expect(engineSin(x)).toBe(Math.sin(x));
    expect(engineCos(x)).toBe(Math.cos(x));
  });

  it.each([2e6, 1e9, 123456789.123, -5e12, 1e22, 1e300])("sin(%d) is reduced exactly for a large argument", (x) => {
    expect(Math.abs(engineSin(x) - Math.sin(x))).toBeLessThan(1e-15);
  });

  it("gives NaN for infinity and NaN", () => {
    expect(engineSin(Infinity)).toBeNaN();
    expect(engineSin(NaN)).toBeNaN();
  });
});

describe("seeded streams", () => {
  it("mulberry32 from seed 1 gives the known first draws, under both names", () => {
    const expected = [0.6270739405881613, 0.002735721180215478, 0.5274470399599522];
    const a = rngOf(1);
    const b = rng(1);
    expect([a(), a(), a()]).toEqual(expected);
    expect([b(), b(), b()]).toEqual(expected);
  });

  it.each([
    ["heathburn", 1, 667944981],
    ["heathburn", 2, 2240381638],
  ])("seedOf(%s, %d) is %d", (name, seed, out) => {
    expect(seedOf(name, seed)).toBe(out);
  });

  it("hash and noise give the known value and stay in [0, 1)", () => {
    expect(hash(1, 0)).toBe(0.32561142705526436);
    for (let i = 0; i < 200; i++) {
      const n = vnoise(i * 0.37, i * 0.11, i % 3);
      expect(n).toBeGreaterThanOrEqual(0);
      expect(n).toBeLessThan(1);
    }
    // At a lattice point the noise is that point's hash.
    expect(vnoise(3, 4, 2)).toBe(hash(3 + 17.31 * 2, 4 - 9.17 * 2));
  });

  it("spread keeps its gap and stops after 600 tries when the disc is too full", () => {
    let draws = 0;
    const counted = () => {
      draws++;
      return (((draws * 0.6180339887) % 1) + 1) % 1;
    };
    const points = spread(counted, 50, 1, 0.9);
    expect(points.length).toBeLessThan(50);
    expect(draws).toBe(2 * SPREAD_TRIES);
    for (let i = 0; i < points.length; i++)
      for (let j = i + 1; j < points.length; j++)
        expect(Math.hypot(points[i]![0] - points[j]![0], points[i]![1] - points[j]![1])).toBeGreaterThan(0.9);
    expect(spread(rngOf(7), 5, 100, 1)).toHaveLength(5);
  });
});

describe("the current look", () => {
  it("seed 1 is canonical: no jitters, no offset; seed 2 draws 64 jitters and offsets by 74.26", () => {
    setLook("peak", { seed: 1 });
    expect(Q).toEqual([]);
    expect(SO).toBe(0);
    expect(KP.p.every((p) => p === 0)).toBe(true);
    setLook("peak", { seed: 2 });
    expect(Q).toHaveLength(64);
    const gen = rngOf(seedOf("peak", 2));
    expect(Q[0]).toBe(gen());
    expect(SO).toBe(74.26);
    expect(KP.p[0]).toBe((Q[40]! - 0.5) * 6.2832);
  });

  it("overlays the kind's defaults with the look's choices, keeping keys the kind does not know", () => {
    LOOK.forest = { season: "Summer", density: 50 };
    setLook("forest", { seed: 1, choices: { season: "Winter", odd: "kept" } });
    expect(LK).toMatchObject({ season: "Winter", density: 50, odd: "kept", seed: 1, v: "forest" });
    const withOdd = LK.key;
    setLook("forest", { seed: 1, choices: { season: "Winter" } });
    expect(LK.key).not.toBe(withOdd);
    expect(seasonal([0, 0, 0])).toEqual([90, 91.8, 93.60000000000001]);
  });

  it("a kind without defaults drawn at seed 1 has the look {seed: 1} and no jitters", () => {
    setLook("star");
    const { key, v, ...rest } = LK;
    expect(rest).toEqual({ seed: 1 });
    expect([key, v]).toEqual(['star|{"seed":1}', "star"]);
    expect(Q).toEqual([]);
  });

  it("setting the same look again does not prepare the kind again, and the land kit stays the same record", () => {
    let prepared = 0;
    setPrepKind((_kind, base) => ({ ...base, n: ++prepared }));
    setLook("peak", { seed: 3 });
    const kit = landKit();
    setLook("peak", { seed: 3 });
    expect(prepared).toBe(1);
    expect(landKit()).toBe(kit);
    setLook("peak", { seed: 4 });
    expect(landKit()).not.toBe(kit);
    expect(landKit().so).toBe(SO);
  });

  it("the space kit takes the current look only for its own kind", () => {
    setLook("nebula", { seed: 5 });
    expect(spaceKit("nebula")).toMatchObject({ v: "nebula", sd: 5, so: SO });
    expect(spaceKit("planet")).toMatchObject({ v: "planet", sd: 1, so: 0, lk: { seed: 1 } });
  });
});

describe("shared functions", () => {
  it.each([
    [0, 1, 0.5, 0.5],
    [0, 1, -1, 0],
    [0, 1, 2, 1],
    [1, 0, 0.25, 0.84375],
  ])("sstep(%d, %d, %d) is %d", (e0, e1, x, out) => {
    expect(sstep(e0, e1, x)).toBe(out);
  });

  it("rot turns clockwise in screen terms", () => {
    const [x, y] = rot(1, 0, Math.PI / 2);
    expect(x).toBeCloseTo(0, 12);
    expect(y).toBeCloseTo(-1, 12);
  });
});
