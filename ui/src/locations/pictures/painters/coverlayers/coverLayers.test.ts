import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { newLook } from "../../../featureeditor/model/editorRules";
import { KP, resetLook, rot, setLook } from "../..";
import { composeFeature } from "../../compose";
import { registerPainters } from "../paintedKinds";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";
import { icePoint } from ".";

beforeAll(() => {
  installLookDefaults();
  registerPainters();
});
beforeEach(resetLook);

describe("glacier ice lines", () => {
  it.each([
    [1, -0.5, 0],
    [2, 0.3, 0.2],
    [7, -0.1, -0.38],
  ])("at seed %i, the point (%f, %f) along and across the ice lands where the ground puts it", (seed, u, v) => {
    setLook("glacierice", { seed, choices: {} });
    const [x, y] = icePoint(u, v);
    const [u2, v0] = rot(x, y, 0.25 * KP.p[2]!);
    expect(u2).toBeCloseTo(u, 9);
    expect(v0 - 0.12 * Math.sin(1.6 * u2 + KP.p[0]!)).toBeCloseTo(v, 9);
  });

  it("draws more rock stripes the more the look asks for, and none for None", () => {
    const pieces = (moraines: string) =>
      paintFeature({ kind: "glacierice", choices: { moraines } }, { width: 360, height: 240 }).split('stroke="rgb(92,86,82)"').length - 1;
    const counts = ["None", "One", "Two", "Three"].map(pieces);
    expect(counts[0]).toBe(0);
    expect(counts[1]).toBeGreaterThan(0);
    expect(counts[2]).toBeGreaterThan(counts[1]!);
    expect(counts[3]).toBeGreaterThan(counts[2]!);
  });
});

describe("a lava flow", () => {
  it.each([
    ["Creeping", "16s"],
    ["Fast", "6s"],
    ["Channel", "3s"],
    ["Record", "1.4s"],
  ])("moving at %s runs its threads in cycles of %s", (speed, cycle) => {
    const { live } = composeFeature({ ...newLook("lavaflow"), choices: { speed } }, { width: 400, height: 250 });
    expect(live).toContain(`animation:flow ${cycle} linear infinite`);
    expect(live).not.toMatch(new RegExp(`animation:flow (?!${cycle.replace(".", "\\.")})`));
  });
});

describe("the polar desert", () => {
  it.each([
    ["Frozen lakes", "rgb(196,214,228)", true],
    ["Glacier edge", "rgb(170,196,222)", true],
    ["None", "rgb(196,214,228)", false],
    ["None", "rgb(170,196,222)", false],
  ])("with ice %s shows %s: %s", (pice, colour, shown) => {
    const svg = paintFeature({ kind: "polardesert", choices: { pice } }, { width: 360, height: 240 });
    expect(svg.includes(colour)).toBe(shown);
  });
});
