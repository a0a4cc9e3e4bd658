// The kinds of thing a phrase of prose can be tagged as, each with the label
// and colour every screen shows it in. Motivations, facts and backstory are
// the characters' own tables seen in this shape, so the two never drift.

import { BACKSTORY_CATEGORIES, FACT_CATEGORIES, MOTIVATION_TYPES } from "../../../characters/model";

/** One kind of tag: its stored type, its label and its colour. */
export interface TagKind {
  readonly type: string;
  readonly label: string;
  readonly color: string;
}

/** The kinds of story question. */
export const SQ_TYPE_META: readonly TagKind[] = [
  { type: "central", label: "Central", color: "#f59e0b" },
  { type: "theme", label: "Theme", color: "#fb7185" },
  { type: "subplot", label: "Sub Plot", color: "#64748b" },
  { type: "character", label: "Character", color: "#3b82f6" },
];

/** The kinds of plant. */
export const PP_TYPE_META: readonly TagKind[] = [
  { type: "object", label: "Object", color: "#0d9488" },
  { type: "phrase", label: "Phrase", color: "#ea580c" },
  { type: "information", label: "Information", color: "#3b82f6" },
  { type: "character", label: "Character", color: "#6366f1" },
  { type: "symbol", label: "Symbol", color: "#f43f5e" },
  { type: "event", label: "Event", color: "#ef4444" },
  { type: "location", label: "Location", color: "#10b981" },
];

/** The kinds of story knowledge. */
export const BW_KN_TYPE_CONFIGS: readonly TagKind[] = [
  { type: "reveal", label: "Reveal", color: "#3b82f6" },
  { type: "confession", label: "Confession", color: "#ec4899" },
  { type: "realisation", label: "Realisation", color: "#f59e0b" },
  { type: "misdirection", label: "Misdirection", color: "#ef4444" },
  { type: "correction", label: "Correction", color: "#22c55e" },
  { type: "reframe", label: "Reframe", color: "#6366f1" },
  { type: "foreshadowing", label: "Foreshadowing", color: "#fb923c" },
  { type: "unreliable-narrator", label: "Unreliable Narrator", color: "#64748b" },
  { type: "second-read", label: "Second Read", color: "#eab308" },
  { type: "hidden-context", label: "Hidden Context", color: "#06b6d4" },
];

/** The kinds of motivation a character has in a scene. */
export const BW_MOTIV_CATS: readonly TagKind[] = MOTIVATION_TYPES.map(({ type, label, color }) => ({ type, label, color }));

/** The categories of a character's facts. */
export const CP_FACT_CATS: readonly TagKind[] = FACT_CATEGORIES.map(({ id, label, color }) => ({ type: id, label, color }));

/** The categories of a character's backstory. */
export const CP_BS_CATS: readonly TagKind[] = BACKSTORY_CATEGORIES.map(({ id, label, color }) => ({ type: id, label, color }));

/** The kind of `type` in a list; the list's first when it is not there. */
export function tagKindOf(list: readonly TagKind[], type: string | null | undefined): TagKind {
  return list.find((k) => k.type === type) ?? list[0];
}
