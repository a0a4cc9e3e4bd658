import { describe, expect, it } from "vitest";
import { chevronWay, chooseTimeCraftType, dateBlock, ordinalSuffix, parseTimeCraft, shortDate, writeTimeCraft } from "./timeCraft";

const S = "\u001f";

describe("parseTimeCraft", () => {
  it.each<[string, string, ReturnType<typeof parseTimeCraft>]>([
    ["an empty note", "", { type: "", from: "", to: "", notes: "" }],
    ["the sub-type alone", "Flashback", { type: "Flashback", from: "", to: "", notes: "" }],
    ["two fields", `Timeframe${S}2024-03-01`, { type: "Timeframe", from: "2024-03-01", to: "", notes: "" }],
    [
      "all four",
      `Timeframe${S}2024-03-01${S}2024-03-09${S}The week`,
      { type: "Timeframe", from: "2024-03-01", to: "2024-03-09", notes: "The week" },
    ],
    ["a separator inside the notes", `Time Jump${S}${S}${S}a${S}b`, { type: "Time Jump", from: "", to: "", notes: `a${S}b` }],
  ])("reads %s", (_, note, expected) => {
    expect(parseTimeCraft(note)).toEqual(expected);
  });

  it("writes what it reads back", () => {
    const n = { type: "Timeframe", from: "2024-03-01", to: "2024-03-09", notes: "Rain all week" };
    expect(writeTimeCraft(n)).toBe(`Timeframe${S}2024-03-01${S}2024-03-09${S}Rain all week`);
    expect(parseTimeCraft(writeTimeCraft(n))).toEqual(n);
  });
});

describe("chooseTimeCraftType", () => {
  const set = { type: "Timeframe", from: "2024-03-01", to: "2024-03-09", notes: "n" };
  it.each([
    ["another sub-type empties both dates", "Flashback", { ...set, type: "Flashback", from: "", to: "" }],
    ["the same sub-type keeps them", "Timeframe", set],
  ])("%s", (_, type, expected) => {
    expect(chooseTimeCraftType(set, type)).toEqual(expected);
  });
});

describe("dates on the card", () => {
  it.each([
    [1, "ST"],
    [2, "ND"],
    [3, "RD"],
    [4, "TH"],
    [11, "TH"],
    [12, "TH"],
    [13, "TH"],
    [20, "TH"],
    [21, "ST"],
    [22, "ND"],
    [23, "RD"],
    [30, "TH"],
    [31, "ST"],
  ])("day %i takes %s", (day, suffix) => {
    expect(ordinalSuffix(day)).toBe(suffix);
  });

  it.each<[string, string, ReturnType<typeof dateBlock>]>([
    ["2024-03-22", "22 Mar 2024", { weekday: "FRIDAY", day: "22ND MAR", year: "2024" }],
    ["2023-12-01", "1 Dec 2023", { weekday: "FRIDAY", day: "1ST DEC", year: "2023" }],
    ["0044-03-15", "15 Mar 0044", { weekday: "TUESDAY", day: "15TH MAR", year: "0044" }],
    ["2024-02-30", "", null],
    ["2024-3-1", "", null],
    ["", "", null],
  ])("%s reads %j", (iso, short, block) => {
    expect(shortDate(iso)).toBe(short);
    expect(dateBlock(iso)).toEqual(block);
  });

  it.each([
    ["Flashback", "left"],
    ["Retrospective Framing", "left"],
    ["Time Jump", "out"],
    ["Timeframe", "in"],
    ["Flash Forward", "right"],
    ["", null],
  ])("%s points %s", (type, way) => {
    expect(chevronWay(type)).toBe(way);
  });
});
