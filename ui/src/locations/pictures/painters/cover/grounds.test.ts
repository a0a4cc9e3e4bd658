import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook, setLook } from "../..";
import { coverAt, propLayers, wetPool } from "..";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";

beforeAll(installLookDefaults);
beforeEach(resetLook);

const at = (kind: string, x: number, y: number) => coverAt(kind, Math.hypot(x, y), Math.atan2(y, x));
const grid = (): [number, number][] => {
  const out: [number, number][] = [];
  for (let x = -0.9; x <= 0.9; x += 0.037) for (let y = -0.9; y <= 0.9; y += 0.041) if (x * x + y * y < 0.81) out.push([x, y]);
  return out;
};

describe("farmland edges", () => {
  it.each([
    ["None", []],
    ["Walls", [0.006]],
    ["Ditches", [-0.005]],
    ["Hedges", [0.012]],
  ] as const)("%s gives edge heights %j", (edges, heights) => {
    setLook("farmland", { seed: 1, choices: { edges } });
    const seen = new Set(grid().map(([x, y]) => at("farmland", x, y)[0]));
    seen.delete(0);
    expect([...seen]).toEqual(heights);
  });
});

describe("seasons in the woods", () => {
  it.each([
    ["pine", "Spring", false],
    ["pine", "Autumn", false],
    ["pine", "Winter", true],
    ["forest", "Autumn", true],
  ])("%s in %s is tinted: %s", (kind, season, tinted) => {
    setLook(kind, { seed: 1, choices: { season: "Summer" } });
    const summer = at(kind, 0.3, 0.2)[1];
    setLook(kind, { seed: 1, choices: { season } });
    expect(at(kind, 0.3, 0.2)[1].join() !== summer.join()).toBe(tinted);
  });

  it("a jungle never takes a season", () => {
    setLook("jungle");
    const plain = at("jungle", 0.3, 0.2)[1];
    setLook("jungle", { seed: 1, choices: { season: "Winter" } });
    expect(at("jungle", 0.3, 0.2)[1]).toEqual(plain);
  });

  it("a clearing is open grass", () => {
    setLook("forest", { seed: 1, choices: { clear: "Many" } });
    expect(grid().some(([x, y]) => at("forest", x, y)[1].join() === "96,128,70")).toBe(true);
  });
});

describe("wetlands", () => {
  it.each(["marsh", "bog", "swamp"])("a %s with wet None has no open water whatever its plants", (kind) => {
    for (const plants of ["Moss", "Reeds", "Trees"]) {
      setLook(kind, { seed: 3, choices: { wet: "None", plants } });
      expect(grid().some(([x, y]) => wetPool(kind, x, y))).toBe(false);
      // The marsh's land ripples to 0.002 below zero; its water lies at −0.008, the others' at −0.005.
      expect(grid().every(([x, y]) => at(kind, x, y)[0] > -0.0021)).toBe(true);
    }
    setLook(kind, { seed: 3, choices: { wet: "Channels" } });
    expect(grid().some(([x, y]) => wetPool(kind, x, y))).toBe(true);
  });
});

describe("glacier ice", () => {
  it("is highest on its centre line and meets the rock at 0.42 across", () => {
    setLook("glacierice");
    // At seed 1 the ice runs along x (no turn), its centre line bent by 0.12 sin(1.6x).
    const across = (x: number, off: number) => at("glacierice", x, 0.12 * Math.sin(1.6 * x) + off)[0];
    for (const x of [-0.3, 0, 0.3]) {
      expect(across(x, 0)).toBeGreaterThan(across(x, 0.2));
      expect(across(x, 0.2)).toBeGreaterThan(across(x, 0.4));
      expect(across(x, 0.4199)).toBeCloseTo(0.05 * (1 - (0.4199 / 0.42) ** 2), 2);
      expect(across(x, 0.4201)).toBeCloseTo(0.05, 3);
    }
  });
});

describe("the salt flat and the rock desert", () => {
  it.each([
    ["Hills round it", true],
    ["Open", false],
  ])("a salt flat with rim %s rises at its edge: %s", (rim, rises) => {
    setLook("saltflat", { seed: 1, choices: { rim } });
    expect(at("saltflat", 0.9, 0)[0] > 0.03).toBe(rises);
    expect(at("saltflat", 0.2, 0.1)[0]).toBe(0);
  });

  // The crust's net: its polygons share their corners, so neighbours meet along whole edges.
  const net = (crust: string) => {
    resetLook();
    const svg = paintFeature({ kind: "saltflat", choices: { crust, rim: "Open" } }, { width: 400, height: 250, fine: true });
    const rims = /<g fill="none" stroke="rgb\(252,252,248\)"[^>]*>(.*?)<\/g>/.exec(svg)?.[1] ?? "";
    return [...rims.matchAll(/points="([^"]+)"/g)].map((m) => m[1]!.split(" ").slice(1));
  };

  it.each([
    ["Dry polygons", 30],
    ["Crust over mud", 4],
    ["Mirror after rain", 0],
  ])("a salt flat with crust %s draws a net of at least %i polygons that meet along shared edges", (crust, least) => {
    const polygons = net(crust);
    expect(polygons.length).toBeGreaterThanOrEqual(least);
    if (crust === "Mirror after rain") return expect(polygons).toEqual([]);
    const edges = new Map<string, number>();
    for (const p of polygons)
      p.forEach((a, i) => {
        const b = p[(i + 1) % p.length]!;
        const key = a < b ? `${a} ${b}` : `${b} ${a}`;
        edges.set(key, (edges.get(key) ?? 0) + 1);
      });
    const shared = [...edges.values()].filter((n) => n === 2).length;
    expect([...edges.values()].every((n) => n <= 2)).toBe(true);
    expect(shared).toBeGreaterThan(polygons.length);
    if (crust === "Crust over mud") expect(polygons.length).toBeLessThan(net("Dry polygons").length);
  });

  it.each([
    ["None", 0],
    ["A few", 16],
    ["Many", 50],
  ])("a rock desert with stones %s has %i boulders", (stones, n) => {
    setLook("rockdesert", { seed: 1, choices: { stones } });
    expect(propLayers("rockdesert")).toEqual([["rockdesert.boulder", n, 2.3]]);
    setLook("rockdesert", { seed: 1, choices: { stones, rground: "Bare rock" } });
    expect(propLayers("rockdesert")[0]![2]).toBe(1.9);
  });
});

describe("the dead forest", () => {
  const paint = (choices: Record<string, string>) => {
    resetLook();
    return paintFeature({ kind: "deadforest", choices }, { width: 300, height: 200, fine: false });
  };

  it("changes with the time since a fire, but not when the trees died of salt water", () => {
    expect(paint({ since: "Fresh" })).not.toBe(paint({ since: "Regrowing" }));
    const salt = paint({ cause: "Salt water" });
    for (const since of ["Fresh", "Years on", "Regrowing"]) expect(paint({ cause: "Salt water", since })).toBe(salt);
  });

  it("smokes only when fresh and grows young trees only when regrowing", () => {
    setLook("deadforest", { seed: 1, choices: { since: "Fresh" } });
    expect(propLayers("deadforest").map((l) => l[0])).toContain("deadforest.smoke");
    setLook("deadforest", { seed: 1, choices: { since: "Regrowing" } });
    expect(propLayers("deadforest").map((l) => l[0])).toEqual([
      "deadforest.snag",
      "deadforest.log",
      "deadforest.fireweed",
      "deadforest.young",
    ]);
  });
});
