import { beforeEach, describe, expect, it } from "vitest";
import { resetLook, setLook } from "../..";
import { LAVA_SPEED, lavaHalfWidth, lavaSp, lavaThreads } from "./lavaSpeeds";

beforeEach(resetLook);

describe("lava speeds", () => {
  it.each([
    ["Creeping", 0.4, 4],
    ["Fast", 10, 4],
    ["Channel", 24, 5],
    ["Record", 60, 5],
  ])("%s runs at %s km/h with %i threads and names itself in bold", (speed, kmh, threads) => {
    setLook("lavaflow", { seed: 1, choices: { speed } });
    const s = lavaSp();
    expect(s.kmh).toBe(kmh);
    expect(lavaThreads(s)).toBe(threads);
    expect(s.note).toMatch(new RegExp(`^\\*\\*${speed}\\*\\* lava, \\*\\*${kmh} km/h\\*\\*: .+\\.$`));
  });

  it("a look without a known speed is fast", () => {
    setLook("volcano", { seed: 1, choices: { speed: "Sideways" } });
    expect(lavaSp()).toBe(LAVA_SPEED.Fast);
  });

  it.each([
    [0.009, 0.05],
    [1, 0.05 + 0.12 * Math.log10(1000 / 9)],
    [6, 0.05 + 0.12 * Math.log10(6000 / 9)],
    [1000, 0.42],
    [0, 0.05],
    [-3, 0.05],
    [Number.NaN, 0.05],
  ])("a flow %s km wide is %s of R each side", (w, half) => {
    expect(lavaHalfWidth(w)).toBeCloseTo(half, 12);
  });
});
