// The fixed tables the character records use: the kinds of motivation, fact
// and backstory entries, the fields of a bio, and the limits of the photos.

/** A kind of motivation entry. */
export interface MotivationType {
  readonly type: string;
  readonly label: string;
  readonly desc: string;
  readonly color: string;
  readonly group: "Motivations" | "Resolutions";
}

/** The motivation types in their order; the first eight are motivations, the last two resolutions. */
export const MOTIVATION_TYPES: readonly MotivationType[] = [
  { type: "what", label: "Wants", desc: "What they want", color: "#f59e0b", group: "Motivations" },
  { type: "need", label: "Needs", desc: "What they lack", color: "#0ea5e9", group: "Motivations" },
  { type: "fear", label: "Fears", desc: "What they avoid", color: "#ef4444", group: "Motivations" },
  { type: "lie", label: "Lies", desc: "The false belief shaping decisions", color: "#8b5cf6", group: "Motivations" },
  { type: "ghosts", label: "Ghosts", desc: "Secrets from the past", color: "#94a3b8", group: "Motivations" },
  { type: "strategy", label: "Strategies", desc: "What they do to get what they want", color: "#10b981", group: "Motivations" },
  { type: "stakes", label: "Stakes", desc: "What is at stake if they win/lose", color: "#f97316", group: "Motivations" },
  { type: "threshold", label: "Thresholds", desc: "What needs to happen to create change", color: "#6366f1", group: "Motivations" },
  { type: "facing-lie", label: "Facing the Lie", desc: "Confronting their false belief", color: "#a855f7", group: "Resolutions" },
  { type: "trajectory", label: "Trajectory", desc: "Who they become over time", color: "#14b8a6", group: "Resolutions" },
];

/** The motivation type of an id; an unknown id is shown as the first ("what"). */
export function motivationType(type: unknown): MotivationType {
  return MOTIVATION_TYPES.find((t) => t.type === type) ?? MOTIVATION_TYPES[0];
}

/** A category of fact or backstory entries. */
export interface EntryCategory {
  readonly id: string;
  readonly label: string;
  readonly color: string;
}

export const FACT_CATEGORIES: readonly EntryCategory[] = [
  { id: "beliefs", label: "Beliefs", color: "#8b5cf6" },
  { id: "events", label: "Events", color: "#0ea5e9" },
  { id: "experiences", label: "Experiences", color: "#10b981" },
  { id: "habits", label: "Habits", color: "#6366f1" },
  { id: "health", label: "Health", color: "#ef4444" },
  { id: "knowledge", label: "Knowledge/Lack of", color: "#f59e0b" },
  { id: "mistakes", label: "Mistakes", color: "#f97316" },
  { id: "personality", label: "Personality", color: "#ec4899" },
  { id: "preferences", label: "Preferences", color: "#14b8a6" },
  { id: "relationships", label: "Relationships", color: "#3b82f6" },
  { id: "secrets", label: "Secrets", color: "#dc2626" },
  { id: "skills", label: "Skills", color: "#84cc16" },
  { id: "witnessed", label: "Witnessed", color: "#94a3b8" },
];

export const BACKSTORY_CATEGORIES: readonly EntryCategory[] = [
  { id: "childhood", label: "Childhood/Upbringing", color: "#f59e0b" },
  { id: "education", label: "Education", color: "#6366f1" },
  { id: "expectations", label: "Expectations", color: "#0ea5e9" },
  { id: "family", label: "Family", color: "#10b981" },
  { id: "formative-event", label: "Formative Event", color: "#8b5cf6" },
  { id: "obligations", label: "Obligations", color: "#f97316" },
  { id: "past-relationship", label: "Past Relationship", color: "#ec4899" },
  { id: "trauma", label: "Trauma", color: "#ef4444" },
  { id: "turning-point", label: "Turning Point", color: "#14b8a6" },
];

/** One field of a character's bio, in display order. */
export interface BioField {
  readonly key: string;
  readonly label: string;
  readonly hint?: string;
}

export const BIO_FIELDS: readonly BioField[] = [
  { key: "age", label: "Current Age" },
  { key: "born", label: "Born", hint: "Birth date. Lets Continuity check ages at the time." },
  { key: "gender", label: "Gender" },
  { key: "pronouns", label: "Pronouns", hint: "she/her, he/him, they/them" },
  { key: "also-called", label: "Also Called", hint: "Nicknames, titles and descriptions: Doc, the colonel, the little woman" },
  { key: "height", label: "Height" },
  { key: "weight", label: "Weight" },
  { key: "eye-colour", label: "Eye Colour" },
  { key: "hair-colour", label: "Hair Colour" },
  { key: "ethnicity", label: "Ethnicity" },
  { key: "nationality", label: "Nationality" },
  { key: "occupation", label: "Occupation" },
  { key: "marital-status", label: "Marital Status" },
];

/** The colours characters had by default before the palette; files that still hold one are given the palette's. */
export const LEGACY_CHARACTER_COLOURS: readonly string[] = [
  "#ef4444",
  "#f97316",
  "#eab308",
  "#22c55e",
  "#06b6d4",
  "#6366f1",
  "#a855f7",
  "#ec4899",
];

/** Reference photos a character keeps at most. */
export const MAX_CHAR_REFS = 24;

/** An entry id made on this device: the time in milliseconds, a hyphen and random base-36 digits. */
export function newEntryId(now: number = Date.now(), random: () => number = Math.random): string {
  return `${now}-${random().toString(36).slice(2)}`;
}
