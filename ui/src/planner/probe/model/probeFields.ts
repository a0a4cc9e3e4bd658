// The fields a scene is searched by, in the order they are tried, with the
// tag each shows; and the kinds of character entry.

/** A searched field of a scene. */
export type ProbeField =
  "title" | "characters" | "location" | "notes" | "beat" | "pov" | "type" | "stack" | "goal" | "motivation" | "question";

/** The tag a matched field shows. */
export interface FieldTag {
  readonly label: string;
  readonly color: string;
}

/** The tags of the fields; a stacked card's match reads "Beat", as its beat description does, in a darker tag. */
export const FIELD_TAGS: Readonly<Record<ProbeField, FieldTag>> = {
  title: { label: "Title", color: "#2c3e50" },
  characters: { label: "Characters", color: "#1ec1cb" },
  location: { label: "Location", color: "#ffcc55" },
  notes: { label: "Notes", color: "#efe9e3" },
  beat: { label: "Beat", color: "#efe9e3" },
  pov: { label: "POV", color: "#cd6c84" },
  type: { label: "Type", color: "#ec4899" },
  stack: { label: "Beat", color: "#4a4a4a" },
  goal: { label: "Stack Goal", color: "#99b898" },
  motivation: { label: "Motivation", color: "#dd5e3f" },
  question: { label: "Story Question", color: "#ffcc55" },
};

/** The kinds of a character's entries, in the order they are listed for one character. */
export type CharacterEntryKind = "Motivation" | "Fact" | "Backstory";

export const CHARACTER_KIND_COLORS: Readonly<Record<CharacterEntryKind, string>> = {
  Motivation: "#dd5e3f",
  Fact: "#1ec1cb",
  Backstory: "#cd6c84",
};

export const CHARACTER_KINDS: readonly CharacterEntryKind[] = ["Motivation", "Fact", "Backstory"];
