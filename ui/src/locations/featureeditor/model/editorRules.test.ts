import { describe, expect, it } from "vitest";
import { editSettlement, editWhen, finishedLook, footnote, newLook, widthUnit } from "./editorRules";
import { fieldText, logCount, logPosition, logValue, niceNumber } from "./sliders";

describe("size sliders", () => {
  it.each([
    [1_000_000, true, "1,000,000"],
    [12_345.6, true, "12,346"],
    [2.5, false, "2.5"],
    [9.4607e12, false, "9.461e+12"],
    [0.0004, false, "0.0004000"],
  ])("shows %d (a count: %s) in its field as %s", (v, count, text) => {
    expect(fieldText(v, count)).toBe(text);
  });

  it.each([
    [2.4, 80, 12, false],
    [0.001, 5, 0.25, false],
    [20, 2991510000, 1391000, true],
  ])("round-trip a value from %s to %s", (lo, hi, v, space) => {
    const back = logValue(logPosition(v, lo, hi), lo, hi, space);
    expect(Math.abs(back - v) / v).toBeLessThan(0.01);
  });

  it.each([
    [0, 2.4],
    [1000, 80],
  ])("put position %s at the limit", (pos, v) => {
    expect(logValue(pos, 2.4, 80, false)).toBe(v);
  });

  it.each([
    [57.4, 57],
    [4567, 4570],
    [45678, 46000],
    [4567890, 4600000],
    [0.2, 1],
  ])("round %s to the nice %s", (v, nice) => {
    expect(niceNumber(v)).toBe(nice);
  });

  it("round counts from the slider's ends", () => {
    expect(logCount(0, 10, 1000000)).toBe(10);
    expect(logCount(1000, 10, 1000000)).toBe(1000000);
  });
});

describe("new looks", () => {
  it("keep the turn and tilt from peak to river, and take a galaxy's own view", () => {
    const river = newLook("river", { turn: 100, tilt: 40 });
    expect(river).toMatchObject({ kind: "river", turn: 100, tilt: 40, seed: 1 });
    expect(Object.keys(river.choices)).toEqual(["chans", "banks", "colour", "season", "islands", "bends"]);
    expect(newLook("andromeda", { turn: 100, tilt: 40 })).toMatchObject({ turn: 30, tilt: 77, choices: {} });
  });

  it("give armies, hordes and giants the width they size themselves to", () => {
    expect(finishedLook(newLook("army")).widthKm).toBeCloseTo(0.623, 6);
    expect(finishedLook({ ...newLook("horde"), choices: { count: 2500, packed: "Loose" } }).widthKm).toBeCloseTo(0.05, 9);
    expect(finishedLook({ ...newLook("giant"), heightM: 20 }).widthKm).toBe(0.02);
  });
});

describe("settlement edits", () => {
  it("move Founded back when Now is set before it, with the usual people", () => {
    const city = editSettlement(newLook("city"), "era", "medieval");
    const ancient = editSettlement(city, "era", "ancient");
    expect(ancient.choices).toMatchObject({ founded: "ancient", era: "ancient", pop: 100000 });
    expect(Object.keys(ancient.choices)).toEqual(["layout", "founded", "era", "style", "walls", "water", "ground", "towers", "pop"]);
    expect(ancient.widthKm).toBeGreaterThan(0.01);
  });

  it("move Now on when Founded is set after it, and swap a city's layouts for its founding", () => {
    const city = editSettlement(editSettlement(newLook("city"), "era", "early"), "founded", "future");
    expect(city.choices).toMatchObject({ founded: "future", era: "future", layout: "arcology" });
  });
});

describe("chapter spans", () => {
  it.each([
    [null, "from", 2, { from: 2, to: null }],
    [{ from: 1, to: 3 }, "from", 5, { from: 5, to: 5 }],
    [{ from: 4, to: 6 }, "to", 2, { from: 2, to: 2 }],
    [{ from: null, to: 3 }, "to", null, null],
  ] as const)("from %j, setting %s to %s gives %j", (when, end, value, out) => {
    expect(editWhen(when, end, value)).toEqual(out);
  });
});

describe("texts", () => {
  it("chooses the width's unit by size", () => {
    expect(widthUnit("milkyway", 9.46e17, false).unit).toBe("ly");
    expect(widthUnit("sunlike", 1391000, false).unit).toBe("km");
    expect(widthUnit("hypergiant", 2991510000, false).unit).toBe("AU");
    expect(widthUnit("arch", 0.088, true)).toEqual({ label: "Width", unit: "m", factor: 1000 });
  });

  it("says how the picture is scaled", () => {
    expect(footnote("peak", "route", null)).toBe(
      "The route states no distance, so it is drawn to fill the way, heights raised 2 times so they read, as 3D maps do. Done keeps one picture of it; reopen it to change it.",
    );
    expect(footnote("moon", "route", 10)).toMatch(/No picture files\.$/);
  });
});
