import { describe, expect, it } from "vitest";
import { demandStep, psychStep, psychToTechniqueSdt, sdtLine, sdtStepsOf, speedStep, tensionShade, tensionStep, tensionWord } from "./sdt";

describe("SDT steps", () => {
  it.each([
    ["Acceleration", 3],
    ["Static", 2],
    ["Deceleration", 1],
    ["acceleration", 0],
    [2, 0],
    [null, 0],
  ])("speedStep(%j) is %i", (word, step) => expect(speedStep(word)).toBe(step));

  it.each([
    ["High", 3],
    ["Medium", 2],
    ["Low", 1],
    ["", 0],
    [3, 0],
  ])("demandStep(%j) is %i", (word, step) => expect(demandStep(word)).toBe(step));

  it.each([
    [undefined, 0, null],
    [0, 0, null],
    [1, 1, "Low"],
    [2, 1, "Low"],
    [3, 2, "Medium"],
    [4, 3, "High"],
    [5, 3, "High"],
    [Number.NaN, 0, null],
    ["4", 0, null],
  ])("tension %j is step %i (%j)", (n, step, word) => {
    expect(tensionStep(n)).toBe(step);
    expect(tensionWord(n)).toBe(word);
  });

  it.each([
    [0, 0],
    [1, 1],
    [3, 1],
    [3.5, 2],
    [6, 2],
    [7, 3],
    [-2, 0],
  ])("psychStep(%j) is %i", (n, step) => expect(psychStep(n)).toBe(step));

  it("reads a card's three steps, none for a card without measures", () => {
    expect(sdtStepsOf({ pacingDelta: "Static", cognitiveLoad: "High", powerSuspense: 3 })).toEqual({ speed: 2, demand: 3, tension: 2 });
    expect(sdtStepsOf(null)).toEqual({ speed: 0, demand: 0, tension: 0 });
  });
});

describe("psychToTechniqueSdt", () => {
  it.each([
    [
      { powerLogic: 7, powerEmpathy: 0, powerSuspense: 4 },
      { pacingDelta: "Acceleration", cognitiveLoad: null, powerSuspense: 3 },
    ],
    [
      { powerLogic: 1, powerEmpathy: 5, powerSuspense: 9 },
      { pacingDelta: "Deceleration", cognitiveLoad: "Medium", powerSuspense: 5 },
    ],
    [{}, { pacingDelta: null, cognitiveLoad: null, powerSuspense: null }],
  ])("%j gives %j", (card, sdt) => expect(psychToTechniqueSdt(card)).toEqual(sdt));

  it("stores Tension so that the technique scale reads the same step back", () => {
    for (const power of [2, 5, 8]) expect(tensionStep(psychToTechniqueSdt({ powerSuspense: power }).powerSuspense)).toBe(psychStep(power));
  });
});

describe("sdtLine", () => {
  it.each([
    [{ pacingDelta: "Static", cognitiveLoad: "High", powerSuspense: 4 }, {}, "Speed: Static · Demand: High · Tension: High"],
    [{ cognitiveLoad: "Low" }, {}, "Demand: Low"],
    [{ pacingDelta: "Acceleration", powerSuspense: 2 }, { glyph: true, sep: " | " }, "Speed: ▲ Acceleration | Tension: Low"],
    [{ pacingDelta: null, cognitiveLoad: "", powerSuspense: 0 }, {}, ""],
  ])("%j with %j is %j", (card, options, line) => expect(sdtLine(card, options)).toBe(line));
});

describe("tensionShade", () => {
  it.each([
    [undefined, null],
    [0, null],
    [0.4, "rgba(239,68,68,0.3)"],
    [1, "rgba(239,68,68,0.3)"],
    [1.6, "rgba(239,68,68,0.6)"],
    [2, "rgba(239,68,68,0.6)"],
    [2.5, "#ef4444"],
    [5, "#ef4444"],
  ])("%j is %j", (n, shade) => expect(tensionShade(n)).toBe(shade));
});
