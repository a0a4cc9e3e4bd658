import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook, setLook } from "..";
import { builtFaces, box, builtSolids, propLayers, registerGround, scatterPlaced, sprite, tower, type Solid } from ".";
import { installLookDefaults } from "./testing/paintFeature";

beforeAll(installLookDefaults);
beforeEach(resetLook);

const frame = { cx: 400, cy: 300, R: 150, yaw: 0.4, tilt: 0.9, fine: true };

describe("box and tower", () => {
  it.each([
    ["gable", 8],
    ["hip", 8],
    ["pyramid", 8],
    ["flat", 5],
  ] as const)("a %s box has %i faces", (style, faces) => {
    const list: Solid[] = [];
    box(list, 0, 0, 0.2, 0.1, 0.1, 0.3, [200, 200, 200], [90, 60, 50], 0, 0.05, style);
    expect(list).toHaveLength(faces);
  });

  it("a gable's end triangles are in wall colour, a hip's in roof colour", () => {
    const wall = [200, 200, 200] as const;
    const roof = [90, 60, 50] as const;
    for (const [style, ends] of [
      ["gable", wall],
      ["hip", roof],
    ] as const) {
      const list: Solid[] = [];
      box(list, 0, 0, 0.2, 0.1, 0.1, 0, wall, roof, 0, 0.05, style);
      const triangles = list.filter(([pts]) => pts.length === 3);
      expect(triangles).toHaveLength(2);
      for (const [, colour] of triangles) expect(colour).toEqual(ends);
    }
  });

  it("a tower with a cone ends in an apex cone units above its top", () => {
    const list: Solid[] = [];
    tower(list, 0.1, 0.2, 0.05, 0.5, 12, (i) => (i % 2 ? [1, 1, 1] : [2, 2, 2]), [3, 3, 3], 0.01, 0.04);
    expect(list).toHaveLength(24);
    const apex = list.at(-1)![0][2]!;
    expect(apex).toEqual([0.1, 0.2, 0.55]);
    expect(list[1]![1]).toEqual([1, 1, 1]);
  });
});

describe("builtFaces", () => {
  const cube = (): Solid[] => {
    const list: Solid[] = [];
    box(list, 0, 0, 0.3, 0.3, 0.3, 0, [180, 170, 160], [120, 60, 50]);
    return list;
  };

  it("culls the faces turned away when asked, and counts what it wrote", () => {
    const all = builtFaces(cube(), frame);
    const culled = builtFaces(cube(), { ...frame, cull: true });
    expect(all.n).toBe(5);
    expect(culled.n).toBeLessThan(all.n);
    expect(culled.n).toBeGreaterThanOrEqual(2);
    expect(all.svg.match(/<polygon/g)).toHaveLength(5);
  });

  it("drops faces faded out at the rim and writes the rest with round joins", () => {
    const list: Solid[] = [];
    box(list, 0.99, 0, 0.01, 0.01, 0.1, 0, [180, 170, 160], [120, 60, 50]);
    expect(builtFaces(list, frame).n).toBe(0);
    const svg = builtFaces(cube(), frame).svg;
    expect(svg).toMatch(/^<polygon points="[^"]+" fill="(rgb\(\d+,\d+,\d+\))" stroke="\1" stroke-width="0.4" stroke-linejoin="round"\/>/);
  });

  it("scales heights by zScale", () => {
    const low = builtFaces(cube(), frame).svg;
    const high = builtFaces(cube(), { ...frame, zScale: 2.5 }).svg;
    const top = (svg: string) => Math.min(...[...svg.matchAll(/,(\d+\.\d)/g)].map((m) => Number(m[1])));
    expect(top(high)).toBeLessThan(top(low));
  });

  it("the lighthouse is a 12-sided tower with bands, lantern, cap and a gabled house", () => {
    expect(builtSolids("lighthouse")).toHaveLength(13 * 4 + 12 + 12 + 8);
    expect(builtSolids("nosuchthing")).toEqual([]);
  });
});

describe("sprites and scattering", () => {
  it.each([
    "tree",
    "hedgetree",
    "palm",
    "pine",
    "jungle",
    "bush",
    "thicket",
    "fern",
    "tuft",
    "tall",
    "sedge",
    "flower",
    "reed",
    "dead",
    "log",
    "rock",
    "stone",
    "clinker",
    "steam",
  ])("the built-in sprite %s draws at its foot and an unknown one draws nothing", (name) => {
    const svg = sprite(name, 100, 200, 20, 0.8, "0.50", 0.3);
    expect(svg.length).toBeGreaterThan(10);
    expect(svg).toMatch(/^<g opacity="0.50">/);
    expect(svg).not.toMatch(/NaN|undefined/);
    expect(sprite(`${name}x`, 100, 200, 20, 0.8, "0.50", 0.3)).toBe("");
  });

  it.each([
    ["Summer", "rgb(42,74,40)"],
    ["Autumn", null],
  ])("a tree in %s", (season, crown) => {
    setLook("forest", { seed: 1, choices: { season } });
    const svg = sprite("tree", 0, 0, 20, 1, "1.00", 0.1);
    if (crown) expect(svg).toContain(crown);
    else expect(svg).not.toContain("rgb(42,74,40)");
  });

  it.each([
    [
      "forest",
      { density: "Sparse", age: "Old growth", under: "Ferns" },
      [
        ["fern", 110, 0.8],
        ["log", 14, 1],
        ["tree", 150 * 0.4 * 0.8, 1.15],
      ],
    ],
    [
      "pine",
      { density: "Unbroken", age: "Young", under: "Thicket" },
      [
        ["thicket", 120, 0.9],
        ["pine", 170 * 1.4 * 1.25, 0.65],
      ],
    ],
    [
      "grass",
      { growth: "Tall grass", flowers: "Carpet" },
      [
        ["tall", 220, 1],
        ["flower", 160, 1],
      ],
    ],
    ["marsh", { plants: "Dead trees", density: "Patchy" }, [["dead", 34 * 0.75, 1]]],
    ["scree", { size: "Boulders" }, [["rock", 70, 2]]],
    [
      "lava",
      { steam: "Plenty" },
      [
        ["clinker", 70, 0.8],
        ["steam", 16, 1],
      ],
    ],
    ["tundra", {}, [["rock", 45, 1]]],
    ["heath", {}, []],
  ] as const)("%s with %j has its prop layers", (kind, choices, layers) => {
    setLook(kind, { seed: 1, choices });
    const got = propLayers(kind);
    expect(got.length).toBe(layers.length);
    got.forEach((layer, i) => {
      expect(layer[0]).toBe(layers[i]![0]);
      expect(layer[1]).toBeCloseTo(layers[i]![1], 9);
      expect(layer[2]).toBe(layers[i]![2]);
    });
  });

  it("places fewer sprites than asked when the ground is mostly water, after 3 × count tries, but reeds stand in it", () => {
    registerGround("marsh", (_x, _y, r) => [r < 0.85 ? -0.01 : 0, [90, 110, 70]]);
    const frame = { cx: 400, cy: 300, R: 150, H: 75, Rv: 100, yaw: 0, tilt: 0.9, fine: true };
    setLook("marsh", { seed: 1, choices: { plants: "Trees", density: "Dense" } });
    const trees = scatterPlaced("marsh", frame).placed;
    expect(trees).toBeGreaterThan(0);
    expect(trees).toBeLessThan(60);
    setLook("marsh", { seed: 1, choices: { plants: "Reeds", density: "Dense" } });
    expect(scatterPlaced("marsh", frame).placed).toBe(110);
  });
});
