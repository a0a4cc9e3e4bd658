import { describe, expect, it } from "vitest";
import {
  CARD_PALETTE_VIVID,
  CHARACTER_PALETTE,
  characterColor,
  characterHashIndex,
  chipInk,
  isLightColor,
  markerLook,
  readableInk,
  solidPaletteTag,
  typePill,
} from "./palettes";

// An independent oracle for the name hash, in exact big integers.
function bigHashIndex(name: string): number {
  let h = 0n;
  for (let i = 0; i < name.length; i++) {
    const w = BigInt.asIntN(32, h * 32n);
    h = BigInt(name.charCodeAt(i)) + w - h;
  }
  return Number((h < 0n ? -h : h) % 24n);
}

// A plain 32-bit "×31" hash, which the rule must not be mistaken for.
function int32HashIndex(name: string): number {
  let h = 0;
  for (let i = 0; i < name.length; i++) h = (Math.imul(h, 31) + name.charCodeAt(i)) | 0;
  return Math.abs(h) % 24;
}

describe("isLightColor", () => {
  it.each([
    ["#ffcc55", true],
    ["#1d3866", false],
    ["#ffffff", true],
    ["#000000", false],
    ["#8c8c8c", false], // brightness 140 exactly is not light
    ["#8d8d8d", true],
    ["fff", false],
    ["", false],
  ])("%s → %s", (hex, light) => {
    expect(isLightColor(hex)).toBe(light);
  });
});

describe("solidPaletteTag", () => {
  it.each([
    ["#6c5b7b", "#605b51"], // the skipped colour itself lands on its neighbour
    ["#6c5b7c", "#605b51"],
    ["#ffcc56", "#ffcc55"],
    ["#1d1d1d", "#1d1d1d"],
    ["not a colour", "#4a4a4a"],
    ["#abc", "#4a4a4a"],
  ])("%s → %s", (hex, background) => {
    const tag = solidPaletteTag(hex);
    expect(tag.backgroundColor).toBe(background);
    expect(tag.backgroundColor).not.toBe("#6c5b7b");
    expect(tag.color).toBe(isLightColor(background) ? "#1d1d1d" : "#fff");
  });

  it("answers a palette colour for every colour of the palette", () => {
    for (const c of CARD_PALETTE_VIVID) expect(CARD_PALETTE_VIVID).toContain(solidPaletteTag(c).backgroundColor);
  });
});

describe("typePill", () => {
  it.each([
    ["#F59E0B", "#ffcc55", "#1d1d1d"],
    ["#6366f1", "#1d3866", "#fff"],
    ["#807a60", "#807a60", "#fff"],
    ["#ffcc56", "#ffcc55", "#1d1d1d"], // not in the table: nearest palette colour
  ])("%s → %s on %s", (src, background, color) => {
    expect(typePill(src)).toEqual({ background, color });
  });
});

describe("readableInk and chipInk", () => {
  it.each([
    ["#ffffff", "#1b1e28", "#1d1d1d"],
    ["#1d3866", "#ffffff", "#ffffff"],
    ["#a6a6a6", "#1b1e28", "#1d1d1d"], // 166: light for both rules
    ["#9b9b9b", "#ffffff", "#1d1d1d"], // 155: dark for readableInk (≤ 165), not below 155 for chips
    ["#9a9a9a", "#ffffff", "#ffffff"], // 154: below 155
    ["#abc", "#ffffff", "#1d1d1d"],
  ])("%s", (hex, ink, chip) => {
    expect(readableInk(hex)).toBe(ink);
    expect(chipInk(hex)).toBe(chip);
  });
});

describe("markerLook", () => {
  it.each([
    [{ color: "#ef4444", style: "solid" }, false, { background: "#ef4444", border: "1px solid #ef4444", color: "#fff" }],
    [{ color: "#ffcc55" }, false, { background: "#ffcc55", border: "1px solid #ffcc55", color: "#1d1d1d" }],
    [{ color: "#ef4444", style: "faint" }, true, { background: "#ef444415", border: "1px solid #ef444425", color: "#ef4444" }],
    [{ color: "#000000", style: "faint" }, true, { background: "#00000015", border: "1px solid #00000025", color: "#ffffff" }],
    [{ color: "#000000", style: "faint" }, false, { background: "#00000015", border: "1px solid #00000025", color: "#000000" }],
  ])("%j dark=%s", (marker, dark, look) => {
    expect(markerLook(marker, dark)).toEqual(look);
  });
});

describe("characterColor", () => {
  const names = ["Ada", "Mr. Darcy", "Élodie", "Anna-Lena Wolkenstein-Braunfels von Hohenberg", "x".repeat(400), ""];

  it.each(names)("hash of %j matches the exact rule", (name) => {
    expect(characterHashIndex(name)).toBe(bigHashIndex(name));
  });

  it("differs from a plain 32-bit hash once the value leaves the 32-bit range", () => {
    const differing = names.filter((n) => characterHashIndex(n) !== int32HashIndex(n));
    expect(differing.length).toBeGreaterThan(0);
  });

  it("prefers the project's colour and falls back to the palette", () => {
    expect(characterColor("Ada", { Ada: "#123456" })).toBe("#123456");
    expect(characterColor("Ada", { Ada: "" })).toBe(CHARACTER_PALETTE[bigHashIndex("Ada")]);
    expect(characterColor("Ada")).toBe(CHARACTER_PALETTE[bigHashIndex("Ada")]);
  });
});
