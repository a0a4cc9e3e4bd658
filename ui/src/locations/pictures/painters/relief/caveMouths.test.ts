import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook } from "../..";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";

beforeAll(installLookDefaults);
beforeEach(resetLook);

// The black inside [8,8,10] stays under 12 in every channel however it is lit; the rim never falls that low.
const insides = (svg: string) =>
  [...svg.matchAll(/<polygon points="([^"]+)" fill="rgb\((\d+),(\d+),(\d+)\)"/g)]
    .filter((m) => [m[2], m[3], m[4]].every((c) => Number(c) <= 12))
    .map((m) => m[1]!);
const width = (points: string) => {
  const xs = points.split(" ").map((p) => Number(p.split(",")[0]));
  return Math.max(...xs) - Math.min(...xs);
};

describe("cave mouths", () => {
  it.each([
    ["cave", 1],
    ["seacave", 1],
    ["bigcave", 2],
  ])("%s has %i dark openings", (kind, n) => {
    expect(insides(paintFeature({ kind }, { width: 400, height: 250 }))).toHaveLength(n);
  });

  it("a cave's opening grows with its height by the cube root, held between 0.7 and 1.35", () => {
    const at = (heightM: number) => width(insides(paintFeature({ kind: "cave", heightM }, { width: 400, height: 250 }))[0]!);
    const own = at(20);
    expect(at(20 * 8) / own).toBeCloseTo(1.35, 1);
    expect(at(20 / 8) / own).toBeCloseTo(0.7, 1);
    expect(at(20 * 1.331) / own).toBeCloseTo(1.1, 1);
  });

  it("a sea cave has water in its mouth and foam before it", () => {
    const svg = paintFeature({ kind: "seacave" }, { width: 400, height: 250 });
    expect((svg.match(/<polyline [^>]*stroke="rgb\(214,228,238\)"/g) ?? []).length).toBe(4);
  });
});
