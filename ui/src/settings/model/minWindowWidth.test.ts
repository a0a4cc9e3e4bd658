import { describe, expect, it } from "vitest";
import { minWindowWidth, openSidePanel, type SidePanel } from "./minWindowWidth";

describe("openSidePanel", () => {
  it.each<[string, SidePanel[], SidePanel, SidePanel[]]>([
    ["the first panel", [], "char", ["char"]],
    ["the timeline beside another panel", ["char"], "timeline", ["char", "timeline"]],
    ["the matrix beside the timeline and another", ["char", "timeline"], "cmm", ["char", "timeline", "cmm"]],
    ["another panel replaces the third and keeps the two", ["timeline", "cmm", "char"], "location", ["timeline", "cmm", "location"]],
    ["another panel replaces a lone panel", ["sq"], "pp", ["pp"]],
    ["an open panel opened again moves to the end", ["timeline", "cmm"], "timeline", ["cmm", "timeline"]],
    ["an open other panel opened again stays alone with the two", ["char", "timeline"], "char", ["timeline", "char"]],
  ])("%s", (_label, open, panel, expected) => {
    expect(openSidePanel(open, panel)).toEqual(expected);
  });

  it("opening the timeline, the matrix and a character panel, then a location panel, keeps three open", () => {
    let open: SidePanel[] = [];
    for (const panel of ["timeline", "cmm", "char"] as const) open = openSidePanel(open, panel);
    expect(minWindowWidth(open.length)).toBe(1600);
    open = openSidePanel(open, "location");
    expect(open).toEqual(["timeline", "cmm", "location"]);
    expect(minWindowWidth(open.length)).toBe(1600);
  });
});

describe("minWindowWidth", () => {
  it.each([
    [0, 1300],
    [1, 1300],
    [2, 1400],
    [3, 1600],
    [4, 1600],
    [-1, 1300],
    [Number.NaN, 1300],
  ])("%j open panels need %j pixels", (open, width) => {
    expect(minWindowWidth(open)).toBe(width);
  });
});
