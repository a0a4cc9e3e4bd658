// A character's colour, the one picked for a character being added when its
// hashed colour is already someone else's, and the move of colours from the
// old default set onto the palette.

import { CHARACTER_PALETTE, characterColor, characterHashIndex } from "../../kit/palettes";
import { isPlainObject } from "../../kit/json";
import { LEGACY_CHARACTER_COLOURS } from "./characterKinds";

/** A character's colour: its own in `charColors`, else the palette colour of its name's hash. */
export function defaultCharacterColour(name: string, charColors: Readonly<Record<string, unknown>>): string {
  return characterColor(name, charColors);
}

/**
 * The colour to store for `name` as it joins the cast, or null when nothing
 * should be stored: it is already in the cast or has a colour, its hashed
 * colour is free, or every palette colour is taken. Colours compare without case.
 */
export function colourForNewCharacter(name: string, charColors: Readonly<Record<string, unknown>>, cast: readonly string[]): string | null {
  const own = charColors[name];
  if (cast.includes(name) || (typeof own === "string" && own !== "")) return null;
  const used = new Set(cast.map((n) => characterColor(n, charColors).toLowerCase()));
  if (!used.has(characterColor(name, charColors).toLowerCase())) return null;
  return CHARACTER_PALETTE.find((c) => !used.has(c.toLowerCase())) ?? null;
}

const HEX6 = /^#[0-9a-f]{6}$/i;
const LEGACY = new Set(LEGACY_CHARACTER_COLOURS);

/** A file's `charColors`: only "#rrggbb" texts kept, and each old default colour replaced by the name's palette colour. */
export function migrateCharColors(value: unknown): Record<string, string> {
  const out: Record<string, string> = {};
  if (!isPlainObject(value)) return out;
  for (const [name, colour] of Object.entries(value)) {
    if (typeof colour !== "string" || !HEX6.test(colour)) continue;
    out[name] = LEGACY.has(colour.toLowerCase()) ? CHARACTER_PALETTE[characterHashIndex(name)] : colour;
  }
  return out;
}
