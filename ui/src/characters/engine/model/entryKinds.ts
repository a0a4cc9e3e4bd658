// The three lists of entries a character keeps (facts, backstory and
// motivations) described once: where each is stored, the field that holds
// its category, the categories and every text its list shows.

import { BACKSTORY_CATEGORIES, FACT_CATEGORIES, MOTIVATION_TYPES, type CharacterRecords } from "../../model";

export type EntryKind = "facts" | "backstory" | "motivations";
export type EngineTab = "bio" | EntryKind;

/** A category an entry can take, with the group the chooser puts it in (motivations only). */
export interface EntryChoice {
  readonly id: string;
  readonly label: string;
  readonly color: string;
  readonly group?: string;
  /** The text area's placeholder while this category is chosen. */
  readonly placeholder: string;
}

export interface EntryKindInfo {
  readonly kind: EntryKind;
  readonly recordKey: Extract<keyof CharacterRecords, "charFacts" | "charBackstory" | "charProfiles">;
  /** The entry field that holds the category. */
  readonly field: "category" | "type";
  readonly choices: readonly EntryChoice[];
  readonly defaultChoice: string;
  readonly title: string;
  readonly addButton: string;
  readonly submit: string;
  readonly empty: string;
  readonly emptyHint?: string;
  /** The wide view's text when a filter leaves nothing but the character has entries. */
  readonly filteredEmpty: string;
  readonly removed: string;
}

export const ENTRY_KINDS: Readonly<Record<EntryKind, EntryKindInfo>> = {
  facts: {
    kind: "facts",
    recordKey: "charFacts",
    field: "category",
    choices: FACT_CATEGORIES.map((c) => ({ ...c, placeholder: "Add a fact…" })),
    defaultChoice: "personality",
    title: "Facts",
    addButton: "+ Add Fact",
    submit: "+ Add Fact Entry",
    empty: "No facts yet. Add one above.",
    filteredEmpty: "No entries yet.",
    removed: "Fact removed",
  },
  backstory: {
    kind: "backstory",
    recordKey: "charBackstory",
    field: "category",
    choices: BACKSTORY_CATEGORIES.map((c) => ({ ...c, placeholder: "Add a backstory entry…" })),
    defaultChoice: "childhood",
    title: "Backstory",
    addButton: "+ Add Backstory",
    submit: "+ Add Backstory Entry",
    empty: "No backstory yet. Add one above.",
    filteredEmpty: "No entries yet.",
    removed: "Backstory removed",
  },
  motivations: {
    kind: "motivations",
    recordKey: "charProfiles",
    field: "type",
    choices: MOTIVATION_TYPES.map((t) => ({ id: t.type, label: t.label, color: t.color, group: t.group, placeholder: `${t.desc}…` })),
    defaultChoice: "what",
    title: "Motivations",
    addButton: "+ Add Motivation",
    submit: "+ Add Motivation Entry",
    empty: "No motivations yet.",
    emptyHint: "Click + Add Motivation to give them a want, a fear or a lie.",
    filteredEmpty: "No entries yet.",
    removed: "Entry removed",
  },
};

export const ENTRY_KIND_ORDER: readonly EntryKind[] = ["facts", "backstory", "motivations"];

/** The tabs of the character view, each with the blurb shown while it is empty. */
export const ENGINE_TABS: readonly { id: EngineTab; label: string; blurb: string }[] = [
  { id: "bio", label: "Bio", blurb: "The unchanging details: age, appearance, occupation, where they come from." },
  { id: "facts", label: "Facts", blurb: "What is true of them now: habits, skills, beliefs, secrets, what they have witnessed." },
  { id: "backstory", label: "Backstory", blurb: "What happened before page one: childhood, family, trauma, the turning points." },
  {
    id: "motivations",
    label: "Motivations",
    blurb: "What drives them: what they want, what they fear, the lie they believe, and what would change it.",
  },
];

/** The choice an entry shows: its stored category, or for an unknown motivation type the first type. */
export function entryChoice(info: EntryKindInfo, entry: Readonly<Record<string, unknown>>): EntryChoice | null {
  const id = entry[info.field];
  const found = info.choices.find((c) => c.id === id);
  if (found) return found;
  return info.kind === "motivations" ? info.choices[0] : null;
}
