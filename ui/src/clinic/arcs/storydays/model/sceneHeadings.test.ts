import { describe, expect, it } from "vitest";
import { findName, headingTimeOfDay, placeGroup, sameLocation, titleCase } from "./sceneHeadings";

describe("scene headings", () => {
  it.each([
    ["INT. HALL - NIGHT", "night"],
    ["ext. yard – morning", "morning"],
    ["INT./EXT. CAR — SUNSET", "dusk"],
    ["I/E VAN - DAY.", "day"],
    ["EST. HARBOUR - SUNRISE", "dawn"],
    ["INT. HALL - CONTINUOUS", "same"],
    ["INT. HALL - MOMENTS LATER", "same"],
    ["INT. HALL - SAME TIME", "same"],
    ["INT. HALL - LUNCH", null],
    ["INT. HALL", null],
    ["INTERIOR HALL - NIGHT", null],
    ["THE HALL - NIGHT", null],
  ])("%s is at %s", (heading, tod) => {
    expect(headingTimeOfDay(heading)).toBe(tod);
  });
});

describe("place names", () => {
  it.each([
    ["The Old Mill", "old mill", true],
    ["Old Mill, Yorkshire", "old mill", true],
    ["Mill", "Millbank", false],
    ["Harbour", "", true],
    ["North Gate", "South Gate", false],
  ])("%j and %j are the same place: %s", (a, b, same) => {
    expect(sameLocation(a, b)).toBe(same);
  });

  it("capitalises after spaces, commas, brackets, slashes and hyphens", () => {
    expect(titleCase("OLD MILL (WEST)/YARD-SIDE,north")).toBe("Old Mill (West)/Yard-Side,North");
  });

  it("finds a name ignoring case and spaces, and the place of a place with a region", () => {
    expect(findName(" old mill ", ["Harbour", "Old Mill"])).toBe("Old Mill");
    expect(findName("Mill", ["Old Mill"])).toBeUndefined();
    expect(placeGroup("Leeds, Yorkshire")).toBe("Leeds");
    expect(placeGroup("Leeds,")).toBeNull();
    expect(placeGroup("Leeds")).toBeNull();
  });
});
