import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook, setLook } from "..";
import { registerPainters } from "./paintedKinds";
import { wetPool } from ".";
import { inOpenWater } from "./coverWater";
import { coverAtPoint } from "./grounds";
import { installLookDefaults } from "./testing/paintFeature";

beforeAll(() => {
  registerPainters();
  installLookDefaults();
});
beforeEach(resetLook);

describe("scattered sprites and open water", () => {
  // Woods, snow and tundra rise and fall about zero: their low ground is dry land, and sprites stand on it.
  // The water test must agree with the ground: water where the ground paints water, nowhere else.
  it.each([
    ["tundra", { pools: "Many" }, true],
    ["marsh", {}, true],
    ["bog", { wet: "Channels" }, true],
    ["swamp", { wet: "None" }, false],
    ["forest", {}, false],
    ["snowfield", {}, false],
  ] as const)("%s with %j finds open water exactly where its ground has it (any: %s)", (kind, choices, any) => {
    setLook(kind, { seed: 2, choices });
    const pools = new Set(["rgb(62,92,112)"]);
    let wet = 0;
    let low = 0;
    for (let i = -10; i <= 10; i++)
      for (let j = -10; j <= 10; j++) {
        const [x, y] = [i / 11, j / 11];
        const r = Math.hypot(x, y);
        const [z, c] = coverAtPoint(kind, x, y, r, Math.atan2(y, x));
        const water =
          kind === "tundra" ? pools.has(`rgb(${c.join(",")})`) : kind === "forest" || kind === "snowfield" ? false : wetPool(kind, x, y);
        expect(inOpenWater(kind, x, y, z)).toBe(water);
        if (water) wet++;
        if (!water && z < -0.003) low++;
      }
    expect(wet > 0).toBe(any);
    // The dry grounds do dip below the water line somewhere, which is what a height test would take for water.
    if (kind === "forest" || kind === "snowfield") expect(low).toBeGreaterThan(0);
  });
});
