import { describe, expect, it } from "vitest";
import { orphanStripLook } from "./orphanStrip";

describe("the Orphan Scene strip", () => {
  it.each([
    ["a light colour: a 12% darker band and dark ink", "#ffffff", "rgb(224, 224, 224)", "#1d1d1d"],
    ["a dark colour: a 14% lighter band and white ink", "#000000", "rgb(36, 36, 36)", "#ffffff"],
    ["no colour: blue-grey bands and white ink", null, "rgba(107, 129, 173, 0.68)", "#ffffff"],
    ["a three-digit colour counts as none", "#fff", "rgba(107, 129, 173, 0.68)", "#ffffff"],
  ])("%s", (_, hex, other, ink) => {
    const look = orphanStripLook(hex);
    expect(look.background).toContain("repeating-linear-gradient(-45deg");
    expect(look.background).toContain(`${other} 10px 20px`);
    expect(look.color).toBe(ink);
  });
});
