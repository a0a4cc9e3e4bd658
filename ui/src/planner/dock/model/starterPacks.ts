// The Starter Packs menu's table: technique sets ("Starter Packs", "Craft
// Packs") and psychology sets ("Psychology"), each listing library card ids
// in display order. The table is data (starterPacks.json), so a fuller one
// drops in unchanged.

import table from "./starterPacks.json";

export type PackKind = "starter" | "craft" | "psych";

/** One pack: technique ids, or psychology card ids. */
export interface StarterPack {
  kind: PackKind;
  id: string;
  name: string;
  description: string;
  ids?: readonly number[];
  psychIds?: readonly number[];
}

/** The three tabs of the menu, with their captions. */
export const PACK_TABS: readonly { kind: PackKind; label: string; caption: string }[] = [
  { kind: "starter", label: "Starter Packs", caption: "Curated technique sets to get you started" },
  { kind: "craft", label: "Craft Packs", caption: "Cross-genre card sets to master one skill" },
  { kind: "psych", label: "Psychology", caption: "Psychology card sets for character depth" },
];

export const STARTER_PACKS: readonly StarterPack[] = (table as { packs: StarterPack[] }).packs;

/** The pack of an id, or undefined. */
export function packById(id: string | null): StarterPack | undefined {
  return id === null ? undefined : STARTER_PACKS.find((p) => p.id === id);
}
