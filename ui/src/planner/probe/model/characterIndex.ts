// The characters' motivations, facts and backstory as Probe searches them:
// one list of entries, sorted by character and kind once per change.

import { CHARACTER_KINDS, type CharacterEntryKind } from "./probeFields";

/** Character name → entries; only an entry's `text` is read. */
export type CharacterEntryMap = Readonly<Record<string, readonly unknown[]>>;

/** The three entry maps of the project's characters. */
export interface CharacterSources {
  readonly motivations: CharacterEntryMap;
  readonly facts: CharacterEntryMap;
  readonly backstory: CharacterEntryMap;
}

/** One entry of a character, with its lower-cased text. */
export interface IndexedCharacterEntry {
  readonly character: string;
  readonly kind: CharacterEntryKind;
  readonly text: string;
  readonly lower: string;
}

const byName = new Intl.Collator(undefined, { sensitivity: "base" });

/** Every entry with a text, sorted by character name, then kind (motivations, facts, backstory), then as listed. */
export function indexCharacters(sources: CharacterSources): IndexedCharacterEntry[] {
  const maps: Record<CharacterEntryKind, CharacterEntryMap> = {
    Motivation: sources.motivations,
    Fact: sources.facts,
    Backstory: sources.backstory,
  };
  const out: IndexedCharacterEntry[] = [];
  for (const kind of CHARACTER_KINDS) {
    for (const [character, entries] of Object.entries(maps[kind] ?? {})) {
      if (!Array.isArray(entries)) continue;
      for (const e of entries) {
        const text = typeof e === "object" && e !== null ? (e as { text?: unknown }).text : undefined;
        if (typeof text === "string" && text.trim() !== "") out.push({ character, kind, text, lower: text.toLowerCase() });
      }
    }
  }
  const rank = (k: CharacterEntryKind) => CHARACTER_KINDS.indexOf(k);
  // The sort is stable, so a character's entries of one kind keep their order.
  return out.sort((a, b) => byName.compare(a.character, b.character) || rank(a.kind) - rank(b.kind));
}
