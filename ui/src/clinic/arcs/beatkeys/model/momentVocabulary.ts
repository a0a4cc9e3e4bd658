// The words a moment kind is described with: its seven colours with their
// readings, its 43 families, its three kinds and the twelve groups the
// Beat Key picker browses by.

/** A colour name of the moment kinds. */
export type MomentColour = "red" | "orange" | "yellow" | "green" | "cyan" | "blue" | "pink";

/** What a moment kind is: a movement of the story itself, a thing done, or a feeling. */
export type MomentKindKind = "thread" | "act" | "feeling";

/** A browsing group of the picker. */
export type MomentGroupId =
  "conflict" | "danger" | "anger" | "waiting" | "unease" | "good" | "love" | "repair" | "thinking" | "sadness" | "dark" | "story";

/** One moment kind: the word a step can carry, its colour, its height on the curve (1 to 5) and what it means. */
export interface MomentKind {
  readonly id: string;
  readonly word: string;
  readonly colour: MomentColour;
  readonly height: number;
  readonly family: string;
  readonly kind: MomentKindKind;
  readonly group: MomentGroupId;
  readonly meaning: string;
}

/** The hex value of each colour, in the vocabulary's order. */
export const MOMENT_COLOURS: Readonly<Record<MomentColour, string>> = Object.freeze({
  red: "#dc2626",
  orange: "#f97316",
  yellow: "#eab308",
  green: "#22c55e",
  cyan: "#06b6d4",
  blue: "#3b82f6",
  pink: "#ec4899",
});

/** The one-word reading of each colour. */
export const MOMENT_COLOUR_WORDS: Readonly<Record<MomentColour, string>> = Object.freeze({
  red: "Stop",
  orange: "Limbo",
  yellow: "Caution",
  green: "Go",
  cyan: "Mind",
  blue: "Cold",
  pink: "Love",
});

/** The groups in browsing order, with their labels. */
export const MOMENT_GROUPS: readonly { readonly id: MomentGroupId; readonly label: string }[] = Object.freeze([
  { id: "conflict", label: "Conflict" },
  { id: "danger", label: "Danger and fear" },
  { id: "anger", label: "Anger and hate" },
  { id: "waiting", label: "Waiting" },
  { id: "unease", label: "Unease and secrets" },
  { id: "good", label: "Good news" },
  { id: "love", label: "Love" },
  { id: "repair", label: "Repair and new starts" },
  { id: "thinking", label: "Thinking, finding out" },
  { id: "sadness", label: "Sadness" },
  { id: "dark", label: "The dark side" },
  { id: "story", label: "Story moves" },
]);

/** The families a moment kind belongs to; one family can span several colours. */
export const MOMENT_FAMILIES: readonly string[] = Object.freeze([
  "Affection",
  "Anger",
  "Attraction",
  "Bond",
  "Calm",
  "Care",
  "Choice",
  "Commitment",
  "Communication",
  "Conflict",
  "Courtship",
  "Dark psychology",
  "Deception",
  "Defeat",
  "Desire",
  "Detachment",
  "Fear",
  "Grief",
  "Growth",
  "Hatred",
  "Heartbreak",
  "Hope",
  "Information",
  "Isolation",
  "Journey",
  "Joy",
  "Learning",
  "Longing",
  "Loss",
  "Mind",
  "New beginning",
  "Ordinary",
  "Power",
  "Progress",
  "Repair",
  "Shame",
  "Stakes",
  "Strategy",
  "Surprise",
  "Thread",
  "Threat",
  "Trust",
  "Wonder",
]);

/** The three kinds. */
export const MOMENT_KIND_KINDS: readonly MomentKindKind[] = Object.freeze(["thread", "act", "feeling"]);

// These two keep their hyphen: they are one word, not two.
const HYPHENATED = new Set(["cover-up", "meet-cute"]);

/** The word shown for an id: hyphens become spaces and the first letter a capital ("Turning point"). */
export function momentWord(id: string): string {
  const text = HYPHENATED.has(id) ? id : id.replace(/-/g, " ");
  return text.charAt(0).toUpperCase() + text.slice(1);
}
