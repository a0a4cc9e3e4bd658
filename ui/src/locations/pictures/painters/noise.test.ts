import { describe, expect, it } from "vitest";
import { vnoise as engineNoise, rngOf } from "..";
import { vnoise } from "./noise";

describe("the remembered value noise", () => {
  it("gives the engine's noise to the bit, across channels and negative lattices", () => {
    const g = rngOf(7);
    for (let n = 0; n < 5000; n++) {
      const x = (g() - 0.5) * 40;
      const y = (g() - 0.5) * 40;
      const c = [0, 3, 11 + 37.13 * 2, 5.5][n % 4]!;
      expect(vnoise(x, y, c)).toBe(engineNoise(x, y, c));
    }
  });

  it("keeps giving it after its memory starts again", () => {
    for (let n = 0; n < 210_000; n += 1) vnoise(n * 1.5, 0.5, 1);
    expect(vnoise(3.25, -7.5, 2)).toBe(engineNoise(3.25, -7.5, 2));
  });
});
