import { describe, expect, it } from "vitest";
import { settleDefaults, type SettlementKind } from "../..";
import { primSolids, settleArt, settleScene, type SettleLook } from ".";

function look(kind: SettlementKind, over: Partial<SettleLook> = {}): SettleLook {
  return { kind, ...settleDefaults(kind), seed: 1, ...over };
}

const FRAME = { cx: 400, cy: 300, R: 170, yaw: 0.5, tilt: 0.9, fine: true };

const tallest = (S: SettleLook) => Math.max(...primSolids(settleScene(S, false)).flatMap(([pts]) => pts.map((p) => p[2])));

describe("settlement drawing", () => {
  it("a future city's megastructure is scaled down to stand 1.25 disc units tall, and a modern city's towers stay under that", () => {
    expect(tallest(look("city", { founded: "future", era: "future", pop: 3000000 }))).toBeCloseTo(1.25, 9);
    expect(tallest(look("city", { pop: 10000000 }))).toBeLessThan(1.25);
  });

  it("a village's church stands at its own height, well under the cap", () => {
    const top = tallest(look("village", { pop: 99 }));
    const rec = settleScene(look("village", { pop: 99 }), false);
    // The spired tower: 9 storeys of 3.2 m doubled, plus its doubled pyramid of pitch 70 over half of 8.
    const spire = (2 * 9 * 3.2 + 2 * Math.tan((70 * Math.PI) / 180) * 4) * rec.K;
    expect(top).toBeCloseTo(spire, 6);
    expect(top).toBeLessThan(1.25);
  });

  it.each([
    ["a harbour town's quay", look("town", { layout: "harbour" }), ["rgb(158,152,140)", "rgb(128,122,112)", "rgb(47,97,135)"]],
    ["a coast town's beach", look("town", { layout: "grid", water: "coast" }), ["rgb(186,170,128)", "rgb(118,100,78)", "rgb(47,97,135)"]],
    ["a walled modern city's boulevard", look("city", { walls: "stone" }), ["rgb(86,122,70)", "rgb(178,170,152)"]],
    ["a village's fields and lanes", look("village"), ["rgb(124,140,78)", "rgb(146,138,122)", "rgb(170,160,140)"]],
    ["a river through", look("town", { layout: "bridge" }), ["rgb(44,90,126)"]],
  ] as const)("%s is drawn in its colours", (_name, S, colours) => {
    const { svg } = settleArt(settleScene(S, false), FRAME);
    for (const c of colours) expect(svg).toContain(c);
  });

  it("draws only the faces turned to the eye", () => {
    const rec = settleScene(look("town"), false);
    const drawn = settleArt(rec, FRAME);
    expect(drawn.shapes).toBeGreaterThan(0);
    expect(drawn.shapes).toBeLessThan(primSolids(rec).length);
    expect(drawn.blds).toBe(rec.prims.length);
  });
});
