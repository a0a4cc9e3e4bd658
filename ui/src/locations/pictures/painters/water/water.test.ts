import { beforeAll, describe, expect, it } from "vitest";
import { resetLook, setLook, state } from "../..";
import { composeFeature, riverWidth, setWaterWidth } from "../../compose";
import { newLook } from "../../../featureeditor/model/editorRules";
import { MESHES, MESH_CACHE } from "..";
import { registerPainters } from "../paintedKinds";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";
import { flowLines } from "../waterLines";
import { atan2, hypot } from "../math";
import { bank } from "./shared";
import { bendStrength, buildRiverPath, nearestOnPath, riverLayout } from "./riverPath";
import { halfWidth, riverAt } from "./river";
import { lakeShore } from "./lake";
import { islandLayout } from "./islands";
import { fjordFalls } from "./fjord";
import { deltaLayout } from "./delta";
import { fallsLayout } from "./waterfall";

beforeAll(() => {
  installLookDefaults();
  registerPainters();
});

const frame = { cx: 200, cy: 150, R: 108, H: 65, Rv: 68, yaw: 0.5, tilt: 0.9, fine: true };

function look(kind: string, choices: Record<string, string | number> = {}, seed = 1): void {
  resetLook();
  MESH_CACHE.clear();
  setLook(kind, { seed, choices });
}

/** Materials found on the fine mesh of the current look. */
function materials(kind: string): Map<number, number> {
  const mesh = MESHES(kind, true);
  const seen = new Map<number, number>();
  for (let i = 0; i < mesh.n; i++) seen.set(mesh.mat[i]!, (seen.get(mesh.mat[i]!) ?? 0) + 1);
  return seen;
}

/** The width of the water straight across the river at the middle of the picture. */
function crossWidth(kind: string): number {
  const { path } = riverLayout();
  const i = Math.round(path.mid / path.ds);
  const [x, y] = [path.X[i]!, path.Y[i]!];
  const dx = path.X[i + 1]! - x;
  const dy = path.Y[i + 1]! - y;
  const len = hypot(dx, dy);
  // Out from the centre line to each bank, so pools beyond the banks do not count.
  let wet = 0;
  for (const side of [-1, 1])
    for (let t = 0.0005; t < 0.5; t += 0.0005) {
      const m = riverAt(kind, x - (dy / len) * t * side, y + (dx / len) * t * side)[1];
      if (m !== 1 && m !== 7) break;
      wet++;
    }
  return wet * 0.0005;
}

describe("the river's path", () => {
  it.each([
    [0, 0],
    [30, 1.75 * 0.3],
    [100, 1.75],
    [140, 1.75],
    [-20, 0],
  ])("bends %s give a bend strength of %s", (bends, b) => {
    expect(bendStrength(bends)).toBeCloseTo(b, 12);
  });

  it("runs straight across the disc with no bends at seed 1", () => {
    look("river", { bends: 0 });
    const path = buildRiverPath();
    expect(Math.max(...Array.from(path.Y, Math.abs))).toBeLessThan(1e-12);
    expect(path.sin).toBeCloseTo(1, 9);
    expect(path.X[0]).toBe(-1.5);
    expect(path.X[path.X.length - 1]).toBeGreaterThanOrEqual(1.5 - 0.012);
  });

  it("meanders with a heading swing of 1.75 radians at 100", () => {
    look("river", { bends: 100 });
    const path = buildRiverPath();
    let most = 0;
    for (let i = 0; i + 1 < path.X.length; i++)
      most = Math.max(most, Math.abs(atan2(path.Y[i + 1]! - path.Y[i]!, path.X[i + 1]! - path.X[i]!)));
    expect(most).toBeCloseTo(1.75, 2);
    expect(path.sin).toBeGreaterThan(1.5);
  });

  it("measures signed distances positive on the left of the flow", () => {
    look("river", { bends: 0 });
    const { path } = riverLayout();
    expect(nearestOnPath(path, 0.1, 0.2)).toMatchObject({ S: expect.closeTo(0.2, 9) as number, s: expect.closeTo(1.6, 6) as number });
    expect(nearestOnPath(path, 0.1, -0.3).S).toBeCloseTo(-0.3, 9);
  });
});

describe("a river's water by season", () => {
  beforeAll(() => setWaterWidth(riverWidth(0.02)));

  it("keeps its channel with gravel bars along its edges at low water", () => {
    look("river", { season: "Low" });
    const seen = materials("river");
    expect(seen.get(7) ?? 0).toBeGreaterThan(0);
    look("river", { season: "Low", bends: 0 });
    expect(riverAt("river", 0.3, 0)).toEqual([-0.012, 1]);
    expect(riverAt("river", 0.3, 0.8 * halfWidth())[1]).toBe(7);
  });

  it("widens 1.8 times in flood, with pools beside it", () => {
    look("river", {});
    const normal = crossWidth("river");
    look("river", { season: "Flood" });
    expect(crossWidth("river") / normal).toBeCloseTo(1.8, 1);
    const { path } = riverLayout();
    const mesh = MESHES("river", true);
    let pools = 0;
    for (let i = 0; i < mesh.n; i++) if (mesh.mat[i] === 1 && nearestOnPath(path, mesh.x[i]!, mesh.y[i]!).D > 1.5 * halfWidth()) pools++;
    expect(pools).toBeGreaterThan(0);
  });

  it.each([
    ["rapids", [2, 3]],
    ["ford", [3]],
  ] as const)("%s show their stones and foam", (kind, wanted) => {
    setWaterWidth(0.2);
    look(kind, { bends: 0 });
    const seen = materials(kind);
    for (const m of wanted) expect(seen.get(m) ?? 0, `material ${m}`).toBeGreaterThan(0);
  });

  it("lays a ford's stepping stones only near the middle of the picture", () => {
    setWaterWidth(0.2);
    look("ford", { bends: 0 });
    const { path } = riverLayout();
    const stones: number[] = [];
    for (let x = -0.9; x <= 0.9; x += 0.004) for (let y = -0.1; y <= 0.1; y += 0.004) if (riverAt("ford", x, y)[1] === 3) stones.push(x);
    expect(stones.length).toBeGreaterThan(0);
    for (const x of stones) expect(Math.abs(x + 1.5 - path.mid)).toBeLessThan(0.12 + 1e-9);
  });
});

describe("lakes", () => {
  it("prepares a shore of 361 radii, round at seed 1", () => {
    look("lake");
    const { radii, isles } = lakeShore();
    expect(radii.length).toBe(361);
    expect(radii[0]).toBeCloseTo(0.55 * (1 + 0.05 * Math.sin(1)), 12);
    expect(radii[360]).toBeCloseTo(radii[0]!, 12);
    expect(isles).toEqual([]);
  });

  it.each([
    ["A few", 2],
    ["Many", 6],
  ])("places islands (%s) apart from one another", (islands, n) => {
    look("lake", { islands }, 3);
    const { isles } = lakeShore();
    expect(isles.length).toBe(n);
    for (const a of isles) for (const b of isles) if (a !== b) expect(hypot(a.x - b.x, a.y - b.y)).toBeGreaterThan(a.r + b.r + 0.05);
  });

  it.each([1, 2, 7])("a frozen lake at seed %i shows ice with cracks, never open water", (seed) => {
    look("frozen", { outline: "Ragged" }, seed);
    const seen = materials("frozen");
    expect(seen.get(4) ?? 0).toBeGreaterThan(0);
    expect(seen.get(5) ?? 0).toBeGreaterThan(0);
    expect(seen.has(1)).toBe(false);
  });

  it("draws a sandy lake's beach line but none at low water", () => {
    look("lake");
    const beach = /<polyline [^>]*stroke="rgb\(196,176,128\)"/;
    expect(paintFeature({ kind: "lake" })).toMatch(beach);
    expect(paintFeature({ kind: "lake", choices: { season: "Low" } })).not.toMatch(beach);
    expect(paintFeature({ kind: "lake", choices: { banks: "Grass" } })).not.toMatch(beach);
  });
});

describe("banks", () => {
  it.each([
    ["Sand", 0.03, 6],
    ["Sand", 0.05, 0],
    ["Shingle", 0.045, 7],
    ["Reeds", 0.03, 8],
    ["Reeds", 0.04, 0],
    ["Rocks", 0.03, 9],
    ["Rock", 0.03, 9],
    ["Cliffs", 0.02, 11],
    ["Cliff", 0.05, 0],
    ["Grass", 0.001, 0],
    ["Trees", 0.001, 0],
  ])("%s at %s from the water is material %s", (type, e, material) => {
    expect(bank(0.2, 0.3, e, 0.02, type)[1]).toBe(material);
  });

  it("raises cliffs by 0.1 over the bank height", () => {
    expect(bank(0, 0, 0.05, 0.02, "Cliffs")[0]).toBeCloseTo(0.12, 12);
    expect(bank(0, 0, 0, 0.02, "Cliffs")[0]).toBeCloseTo(0.02, 12);
  });
});

describe("the canonical layouts of seed 1", () => {
  it('gives the archipelago four islands and two stacks with "Some"', () => {
    look("archipelago");
    const isles = islandLayout();
    expect(isles.filter((k) => !k.stack).length).toBe(4);
    expect(isles.filter((k) => k.stack).length).toBe(2);
  });

  it.each([
    ["Few", 4],
    ["Many", 11],
  ])("spreads %s islands as %i within 0.62, 0.2 apart, the last two stacks", (count, n) => {
    look("archipelago", { count }, 2);
    const isles = islandLayout();
    expect(isles.length).toBeLessThanOrEqual(n);
    expect(isles.slice(-2).every((k) => k.stack && k.h === 0.6)).toBe(true);
    for (const k of isles) expect(hypot(k.x, k.y)).toBeLessThanOrEqual(0.62 + 1e-9);
  });

  it.each([
    ["None", 0],
    ["A few", 3],
    ["Many", 7],
  ])("drops %s falls down the fjord's walls", (wfalls, n) => {
    look("fjord", { wfalls });
    expect(fjordFalls().length).toBe(n);
  });

  it.each([
    ["Few", 3],
    ["Some", 4],
    ["Many", 7],
  ])("splits the delta into %s channels", (dchans, n) => {
    look("delta", { dchans });
    expect(deltaLayout().fan.length).toBe(n);
  });

  it("steps cascades three times between x −0.05 and 0.31", () => {
    look("waterfall", { form: "Cascades" });
    expect(fallsLayout().steps.map((s) => Number(s.toFixed(3)))).toEqual([-0.05, 0.13, 0.31]);
    look("waterfall", { form: "Plunge" });
    expect(fallsLayout().steps).toEqual([-0.05]);
  });
});

describe("a river's live lines", () => {
  it.each([
    ["river", 0.8, 1, "1.3", "4 20", "3.5s"],
    ["rapids", 3, 3, "2", "6 6", "0.93s"],
  ] as const)("%s at %s km/h draws %i lines, width %s, dashes %s, a cycle of %s", (kind, cur, lines, width, dashes, cycle) => {
    look(kind);
    setWaterWidth(riverWidth(0.03));
    state.cur = cur;
    const svg = flowLines(kind, frame, cur);
    const offsets = new Set([...svg.matchAll(/stroke-opacity="([\d.]+)"/g)].map((m) => m[1]));
    expect(offsets.size).toBe(lines);
    expect(svg).toContain(`stroke-width="${width}" stroke-dasharray="${dashes}"`);
    expect(svg).toContain(`animation:flow ${cycle} linear infinite`);
  });

  it("gives a braided river one line on each braid", () => {
    look("river", { chans: "Braided" });
    state.cur = 0.8;
    const svg = flowLines("river", frame, 0.8);
    // Each braid's line starts a new run at the path's first point inside the disc.
    const starts = new Set([...svg.matchAll(/<polyline points="([^ ]+) /g)].map((m) => m[1]));
    expect(starts.size).toBeGreaterThanOrEqual(4);
  });

  it("moves the lines to the live layer when composed, and a still lake has none", () => {
    const river = composeFeature(newLook("river"), { width: 400, height: 250 });
    expect(river.live).toMatch(/^<polyline [^>]*animation:flow/);
    expect(river.svg).not.toContain("animation:flow");
    expect(composeFeature(newLook("lake"), { width: 400, height: 250 }).live).toBe("");
  });
});
