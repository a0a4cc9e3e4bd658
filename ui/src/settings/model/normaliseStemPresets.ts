// The writer's saved stem-card looks: a fixed row of slots, each empty or a
// typeface with a colour.

import { DEFAULT_STEM_FONT, stemFontOf } from "./typeface";

/** How many saved looks the row holds. */
export const STEM_PRESET_SLOTS = 6;

/** One saved look: a typeface id and a colour such as "fill:#f4f0e4", "accent:#1d4ed8" or "blueprint". */
export interface StemPreset {
  font: string;
  color: string;
}

export type StemPresetSlot = StemPreset | null;

// Letter case is free in the digits only: readers tell fill from accent by the exact prefix.
const STEM_COLOR = /^(?:(?:fill|accent):#[0-9a-fA-F]{6}|blueprint)$/;

function normaliseSlot(value: unknown): StemPresetSlot {
  if (!value || typeof value !== "object" || Array.isArray(value)) return null;
  const { font, color } = value as { font?: unknown; color?: unknown };
  // A look is its colour first: without a usable colour there is nothing to reapply.
  if (typeof color !== "string" || !STEM_COLOR.test(color)) return null;
  return { font: stemFontOf(font, DEFAULT_STEM_FONT), color };
}

/** Exactly `STEM_PRESET_SLOTS` slots from any stored value: malformed slots empty, missing ones filled, extra ones dropped. */
export function normaliseStemPresets(value: unknown): StemPresetSlot[] {
  const stored = Array.isArray(value) ? value.slice(0, STEM_PRESET_SLOTS) : [];
  const slots = stored.map(normaliseSlot);
  while (slots.length < STEM_PRESET_SLOTS) slots.push(null);
  return slots;
}

function sameLook(a: StemPreset, b: StemPreset): boolean {
  return a.font === b.font && a.color === b.color;
}

/** `own` with each look of `other` it lacks put into its first empty slots, or null when nothing was added. */
export function mergeStemPresets(own: unknown, other: unknown): StemPresetSlot[] | null {
  const merged = normaliseStemPresets(own);
  let added = false;
  for (const look of normaliseStemPresets(other)) {
    if (!look) continue;
    if (merged.some((slot) => slot !== null && sameLook(slot, look))) continue;
    const free = merged.indexOf(null);
    if (free < 0) break;
    merged[free] = look;
    added = true;
  }
  return added ? merged : null;
}
