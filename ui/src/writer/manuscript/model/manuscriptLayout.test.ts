import { describe, expect, it } from "vitest";
import { chaptersBeatsText, currentBeatIndex, readDocViewPrefs, sideWidths, targetPercent, wordsText } from "./manuscriptLayout";

describe("header figures", () => {
  it.each([
    [62000, 50000, "62,000 / 50,000 words", 100],
    [12345, 50000, "12,345 / 50,000 words", 25],
    [10, null, "10 words", null],
  ])("%i against %s", (words, target, text, pct) => {
    expect(wordsText(words, target)).toBe(text);
    expect(targetPercent(words, target)).toBe(pct);
  });

  it.each([
    [1, 1, "1 chapter · 1 beat"],
    [3, 12, "3 chapters · 12 beats"],
  ])("%i chapters and %i beats", (c, b, text) => {
    expect(chaptersBeatsText(c, b)).toBe(text);
  });
});

describe("sideWidths", () => {
  it.each([
    [1600, true, true, { index: 350, panel: 555 }],
    [1330, true, true, { index: 350, panel: 360 }],
    [1200, true, true, { index: 240, panel: 340 }],
    [1160, true, true, { index: 240, panel: 300 }],
    [1100, true, true, { index: 240, panel: 300 }],
    [960, true, true, { index: 200, panel: 300 }],
    [800, true, true, { index: 200, panel: 300 }],
    [900, true, false, { index: 280, panel: 0 }],
    [1000, false, true, { index: 0, panel: 380 }],
  ])("at %i px (index %s, panel %s)", (width, index, panel, want) => {
    expect(sideWidths(width, index, panel)).toEqual(want);
  });
});

describe("currentBeatIndex", () => {
  it.each([
    [[0, 100, 300], 1000, 1],
    [[-400, -10, 150, 600], 1000, 2],
    [[-400, -10, 151, 600], 1000, 1],
    [[200, 400], 1000, 0],
  ])("tops %j in a %i px view", (tops, h, want) => {
    expect(currentBeatIndex(tops, h)).toBe(want);
  });
});

describe("readDocViewPrefs", () => {
  it.each([
    [{}, { mode: "review", annScope: "board", days: true, time: true }],
    [
      { "doc-view-mode": "edit", "doc-view-ann-scope": "all", "doc-view-days": "0", "doc-view-time": "0" },
      { mode: "edit", annScope: "all", days: false, time: false },
    ],
    [{ "doc-view-mode": "pages" }, { mode: "review", annScope: "board", days: true, time: true }],
  ])("from %j", (stored, want) => {
    expect(readDocViewPrefs((k) => (stored as Record<string, string>)[k] ?? null)).toEqual(want);
  });

  it("falls back to the defaults when storage cannot be read", () => {
    expect(
      readDocViewPrefs(() => {
        throw new Error("denied");
      }).mode,
    ).toBe("review");
  });
});
