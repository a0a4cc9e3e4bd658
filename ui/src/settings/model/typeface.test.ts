import { describe, expect, it } from "vitest";
import { TYPEFACE_GROUPS, TYPEFACES, stemFontOf, typeface, typefaceStyle } from "./typeface";
import { WRITING_FONT_GROUPS, WRITING_FONTS } from "./writingFonts";

describe("the typeface and writing-font tables", () => {
  // The normalisers match ids and font stacks exactly, so a repeated one would make two entries one.
  it("have unique ids and font stacks, each in a listed group", () => {
    expect(new Set(TYPEFACES.map((t) => t.id)).size).toBe(TYPEFACES.length);
    expect(TYPEFACES.every((t) => (TYPEFACE_GROUPS as readonly string[]).includes(t.group))).toBe(true);
    expect(new Set(WRITING_FONTS.map((f) => f.value)).size).toBe(WRITING_FONTS.length);
    expect(WRITING_FONTS.every((f) => (WRITING_FONT_GROUPS as readonly string[]).includes(f.group))).toBe(true);
  });
});

describe("stemFontOf and typeface", () => {
  it.each<[unknown, string, string]>([
    ["bebas", "courier", "bebas"],
    ["Bebas", "courier", "courier"],
    [undefined, "typewriter", "typewriter"],
    [7, "courier", "courier"],
    ["constructor", "courier", "courier"],
  ])("stemFontOf(%j, %j) is %j", (id, fallback, expected) => {
    expect(stemFontOf(id, fallback)).toBe(expected);
  });

  it.each([["nope"], [null], ["toString"]])("an unknown id %j gives the first typeface", (id) => {
    expect(typeface(id).id).toBe("marcellus");
  });
});

describe("typefaceStyle", () => {
  it.each([
    ["lato", { fontFamily: "var(--font-type-lato), var(--font-marcellus), Georgia, serif", fontWeight: 700, letterSpacing: "-0.005em" }],
    [
      "oswald",
      {
        fontFamily: "var(--font-type-oswald), var(--font-marcellus), Georgia, serif",
        fontWeight: 500,
        letterSpacing: "0.01em",
        textTransform: "uppercase",
      },
    ],
    ["courier", { fontFamily: "var(--font-courier-prime), var(--font-marcellus), Georgia, serif", fontWeight: 400, letterSpacing: "0" }],
    ["unknown", { fontFamily: "var(--font-marcellus), var(--font-marcellus), Georgia, serif", fontWeight: 400, letterSpacing: "0.005em" }],
  ])("%s", (id, expected) => {
    expect(typefaceStyle(id)).toEqual(expected);
  });
});
