import { describe, expect, it } from "vitest";
import { newZoneColour, nextZoneColour, OLD_ZONE_PALETTE, ZONE_PALETTE, zoneColourAt, zoneFill } from "./zonePalette";

describe("zoneFill", () => {
  it.each([
    ["a palette colour draws as itself", "#1ec1cb", "#1ec1cb"],
    ["case and spaces do not matter", " #1EC1CB ", "#1ec1cb"],
    ["an old colour draws at its position", "#3b82f6", "#bfddf0"],
    ["the old palette's last", "#64748b", "#605b51"],
    ["a colour name", "red", "#e7e1b1"],
    ["a short hex", "#fff", "#e7e1b1"],
    ["not text", 42, "#e7e1b1"],
    ["near orange goes to the orange", "#de5f40", "#dd5e3f"],
    ["near navy goes to the navy", "#1a3060", "#1d3866"],
  ])("%s", (_name, colour, fill) => {
    expect(zoneFill(colour)).toBe(fill);
  });

  it("maps every old colour to the current one at the same place", () => {
    expect(OLD_ZONE_PALETTE.map(zoneFill)).toEqual(ZONE_PALETTE);
  });
});

describe("zone colours", () => {
  it.each([
    [0, "#e7e1b1"],
    [11, "#605b51"],
    [12, "#e7e1b1"],
    [-1, "#605b51"],
  ])("zoneColourAt(%d)", (i, c) => {
    expect(zoneColourAt(i)).toBe(c);
  });

  it("changes to the colour after the drawn one, round the end", () => {
    expect(nextZoneColour("#3b82f6")).toBe("#1ec1cb");
    expect(nextZoneColour("#605b51")).toBe("#e7e1b1");
  });

  it("gives a new zone the first colour no zone draws with", () => {
    expect(newZoneColour([])).toBe("#e7e1b1");
    // The old blue draws as the second colour, so the second is taken.
    expect(newZoneColour(["#e7e1b1", "#3b82f6"])).toBe("#1ec1cb");
    expect(newZoneColour([...ZONE_PALETTE, "#e7e1b1"])).toBe(zoneColourAt(13));
  });
});
