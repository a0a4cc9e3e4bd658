import { describe, expect, it } from "vitest";
import { footprintOf } from "./footprints";
import { metricsFor, type LayoutLink } from "./layoutModel";
import { pairLine, pairSlots, parallelOffset, protagonistArches } from "./linkShapes";
import { protagonistRow } from "./protagonistRow";

const link = (id: string, chars: string[], moments = 0, label = ""): LayoutLink => ({ id, chars, label, moments });

describe("parallel relationships", () => {
  it("three of one pair at distance 500 curve by −90, 0 and 90", () => {
    const links = [link("r1", ["Bea", "Al"]), link("r2", ["Al", "Bea"]), link("r3", ["Al", "Bea"])];
    const slots = pairSlots(links);
    expect(links.map((l) => parallelOffset(slots.get(l.id)!, 500))).toEqual([-90, 0, 90]);
    expect(slots.get("r1")).toMatchObject({ first: "Al", second: "Bea" });
  });

  it.each([
    ["a close pair keeps the smallest step", 100, 70],
    ["a far pair keeps the largest step", 2000, 180],
  ])("%s", (_label, d, step) => {
    const slots = pairSlots([link("r1", ["A", "B"]), link("r2", ["A", "B"])]);
    expect(parallelOffset(slots.get("r2")!, d)).toBeCloseTo(step / 2, 9);
  });

  it("a single relationship is straight; a curve bends half its offset at the middle", () => {
    const single = pairSlots([link("r", ["A", "B"])]).get("r")!;
    expect(pairLine(single, { x: 0, y: 0 }, { x: 500, y: 0 })).toEqual([
      { x: 0, y: 0 },
      { x: 500, y: 0 },
    ]);
    const slots = pairSlots([link("r1", ["A", "B"]), link("r2", ["A", "B"]), link("r3", ["A", "B"])]);
    const curve = pairLine(slots.get("r3")!, { x: 0, y: 0 }, { x: 500, y: 0 });
    expect(curve).toHaveLength(17);
    expect(curve[8].x).toBeCloseTo(250, 9);
    expect(curve[8].y).toBeCloseTo(45, 9);
  });
});

describe("protagonist arches", () => {
  const fp = (n: string) => footprintOf(n, "", 40);
  const archesFor = (moments: number) => {
    const links = [link("love", ["Ana", "Ben"], moments)];
    const row = protagonistRow(["Ana", "Ben"], { x: 0, y: 0 }, fp, links, metricsFor(1, 0));
    return protagonistArches(links, row, fp, ["Ana", "Ben"]);
  };

  it("two close protagonists with 20 moments get an arch with room for them", () => {
    const arch = archesFor(20).get("love");
    expect(arch).toBeDefined();
    expect(arch!.points).toHaveLength(123);
    expect(arch!.height).toBeGreaterThanOrEqual(20);
    expect(arch!.freeLength).toBeGreaterThanOrEqual(21 * 32 - 1e-6);
  });

  it("without moments there is no arch", () => {
    expect(archesFor(0).size).toBe(0);
  });

  it("a pair far enough apart needs no arch", () => {
    const links = [link("far", ["Ana", "Ben"], 2)];
    const row = new Map([
      ["Ana", { x: 0, y: 0 }],
      ["Ben", { x: 900, y: 0 }],
    ]);
    expect(protagonistArches(links, row, fp, ["Ana", "Ben"]).size).toBe(0);
  });
});
