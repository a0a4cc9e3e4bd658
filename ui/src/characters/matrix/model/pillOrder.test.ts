import { describe, expect, it } from "vitest";
import { dropsAfter, movePill } from "./pillOrder";

const CAST = ["Anne", "Bob", "Cara", "Dev"];

describe("movePill", () => {
  it.each<[string, string, string, boolean, string[]]>([
    ["before a later pill", "Anne", "Cara", false, ["Bob", "Anne", "Cara", "Dev"]],
    ["after a later pill", "Anne", "Cara", true, ["Bob", "Cara", "Anne", "Dev"]],
    ["before an earlier pill", "Dev", "Bob", false, ["Anne", "Dev", "Bob", "Cara"]],
    ["after the last pill", "Bob", "Dev", true, ["Anne", "Cara", "Dev", "Bob"]],
    ["onto itself", "Bob", "Bob", true, CAST],
    ["a name not in the cast", "Zed", "Bob", false, CAST],
  ])("moves %s", (_, moved, target, after, expected) => {
    expect(movePill(CAST, moved, target, after)).toEqual(expected);
  });

  it.each([
    [109, false],
    [110, false],
    [111, true],
  ])("a drop at x=%i on a pill from 100 to 120 lands after it: %s", (x, after) => {
    expect(dropsAfter(x, 100, 20)).toBe(after);
  });
});
