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

export const CRAFT_EDITOR_TEXTS = {
  heading: "Craft",
  intro: "Craft fly this world. Describe one, then choose it on a route to see the time at home and the time aboard.",
  add: "+ Craft",
  fromKnown: "Start from a known craft…",
  brakes: "Brakes to stop at the end",
  addButton: "Add craft",
  saveButton: "Save",
} as const;

/** The title of a craft's "×": its routes keep their distances. */
export function removeCraftTitle(name: string): string {
  return `Remove ${name}. Routes it flies keep their distances.`;
}

export interface CraftField {
  key: "accelG" | "topSpeedC" | "timesC" | "warp" | "jumpRange" | "jumpHours" | "rechargeHours";
  label: string;
  placeholder: string;
}

/** The number fields of a kind, in the editor's order; the brakes box follows a sublight craft's with an acceleration. */
export function craftFields(kind: string, unitWord: string): CraftField[] {
  switch (kind) {
    case "sublight":
      return [
        { key: "accelG", label: "Acceleration, in g", placeholder: "1" },
        { key: "topSpeedC", label: "Top speed, share of light", placeholder: "0.5" },
      ];
    case "times-c":
      return [{ key: "timesC", label: "Times light speed", placeholder: "125" }];
    case "warp-cubed":
      return [{ key: "warp", label: "Warp factor", placeholder: "5" }];
    case "warp-capped":
      return [{ key: "warp", label: "Warp factor", placeholder: "1 to 9" }];
    case "jump":
      return [
        { key: "jumpRange", label: `Range per jump, ${unitWord}`, placeholder: "any" },
        { key: "jumpHours", label: "Hours per jump", placeholder: "0" },
        { key: "rechargeHours", label: "Hours to recharge", placeholder: "0" },
      ];
    default:
      return [];
  }
}

/** The brakes box stores false when unticked and null when ticked. */
export function brakesValue(ticked: boolean): false | null {
  return ticked ? null : false;
}
