import { describe, expect, it } from "vitest";
import { CHARACTER_PALETTE, characterHashIndex } from "../../kit/palettes";
import { colourForNewCharacter, migrateCharColors } from "./characterColour";

const hashed = (name: string) => CHARACTER_PALETTE[characterHashIndex(name)];

/** Two names whose hashed colours are the same. */
function clashingPair(): [string, string] {
  const seen = new Map<string, string>();
  for (let i = 0; ; i++) {
    const name = `Name${i}`;
    const other = seen.get(hashed(name));
    if (other) return [other, name];
    seen.set(hashed(name), name);
  }
}

describe("the colour of a character being added", () => {
  const [first, second] = clashingPair();

  it.each([
    ["its hashed colour is free: nothing stored", second, {}, ["Someone"], null],
    ["already in the cast: nothing stored", first, {}, [first], null],
    ["has a colour of its own: nothing stored", second, { [second]: "#123456" }, [first], null],
    [
      "clashes with a cast member: the first palette colour no one uses",
      second,
      {},
      [first],
      CHARACTER_PALETTE.find((c) => c !== hashed(first)),
    ],
  ])("%s", (_label, name, colors, castList, expected) => {
    expect(colourForNewCharacter(name, colors, castList)).toBe(expected);
  });

  it("compares colours without case, and stores nothing when every palette colour is taken", () => {
    const upper = { Other: hashed(second).toUpperCase() };
    expect(colourForNewCharacter(second, upper, ["Other"])).not.toBeNull();
    const everyColour = Object.fromEntries(CHARACTER_PALETTE.map((c, i) => [`C${i}`, c]));
    expect(colourForNewCharacter(second, everyColour, Object.keys(everyColour))).toBeNull();
  });
});

describe("migrateCharColors", () => {
  it("gives an old default colour the name's palette colour and keeps the others", () => {
    expect(migrateCharColors({ Mara: "#ef4444", Ren: "#EC4899", Ivo: "#123abc" })).toEqual({
      Mara: hashed("Mara"),
      Ren: hashed("Ren"),
      Ivo: "#123abc",
    });
  });

  it("drops what is not a six-digit colour", () => {
    expect(migrateCharColors({ A: "red", B: 5, C: "#abc" })).toEqual({});
    expect(migrateCharColors(["#ef4444"])).toEqual({});
  });
});
