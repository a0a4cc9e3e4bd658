// The rules of the craft editor's fields: what typing keeps, what a field
// stores, a new craft's first values, and a known craft brought into a
// world's unit.

import { blankCraft, checkCraft, type Craft, type KnownCraft } from "./craft";

export const CRAFT_NAME_MISSING = "Give the craft a name.";

/** What typing into a number field keeps: digits and points only. */
export function craftFieldText(typed: string): string {
  return typed.replace(/[^0-9.]/g, "");
}

/** The number a field stores: null when it is empty or does not read as a number. */
export function craftFieldValue(text: string): number | null {
  if (text.trim() === "") return null;
  const n = Number(text);
  return Number.isFinite(n) ? n : null;
}

/** A new craft: a fresh id, no name yet, slower than light at 1 g. */
export function newCraft(now = Date.now()): Craft {
  return { ...blankCraft(`craft-${now.toString(36)}`, "", "sublight"), accelG: 1 };
}

/** A known craft as a world's own: a fresh id, its jump range in the world's unit. */
export function craftFromKnown(known: KnownCraft, lyPerUnit: number, now = Date.now()): Craft {
  const c = known.craft;
  return { ...c, id: `craft-${now.toString(36)}`, jumpRange: c.jumpRange === null ? null : c.jumpRange / lyPerUnit };
}

/** The editor's error, or null when the craft can be added or saved. */
export function craftEditorError(c: Craft): string | null {
  return c.name.trim() === "" ? CRAFT_NAME_MISSING : checkCraft(c);
}

/** The craft as saved: its name trimmed. */
export function savedCraft(c: Craft): Craft {
  return { ...c, name: c.name.trim() };
}
