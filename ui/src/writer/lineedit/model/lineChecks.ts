// The fifteen line-editing checks, in the order the settings list and the
// scan use them, and which beats are read at all.

import type { WritingSettings } from "../../../settings";
import type { WritingStyle } from "../../model";

/** A check's id, as the settings' list of switched-off checks holds it. */
export type LineCheckId = WritingSettings["lineChecksOff"][number];

export type LineCheckGroup = "errors" | "style" | "house";

export interface LineCheck {
  readonly id: LineCheckId;
  readonly group: LineCheckGroup;
  readonly label: string;
  readonly hint: string;
}

// Typed against every id the settings know, so neither list can gain a check the other lacks.
const CHECK_TABLE = {
  dialogue: {
    group: "errors",
    label: "Dialogue punctuation",
    hint: "Punctuation outside the closing quote, a full stop before a tag, backwards quote marks, ‘til for ’til.",
  },
  speakers: { group: "errors", label: "Two speakers in a paragraph", hint: "A hint: each new speaker usually starts a new paragraph." },
  mechanics: {
    group: "errors",
    label: "Mechanics",
    hint: "Doubled words and marks, stray spaces, a small letter after a full stop, broken ellipses, hyphens for dashes.",
  },
  slips: { group: "errors", label: "Word slips", hint: "Should of, alot, your welcome, it’s own, more then. Never in dialogue." },
  names: { group: "errors", label: "Name slips", hint: "A word one letter off one of your characters’ names." },
  spelling: {
    group: "errors",
    label: "UK and US spelling",
    hint: "Spellings that belong to the other side of the Atlantic from your spell-check language.",
  },
  tense: { group: "errors", label: "Tense slips", hint: "A present-tense verb in the narration of a scene told in the past." },
  filler: { group: "style", label: "Filler words", hint: "Just, really, very, quite and the like, outside dialogue." },
  filter: { group: "style", label: "Filter words", hint: "Saw, heard, felt, noticed: words that put the reader one step away." },
  echo: { group: "style", label: "Echoes", hint: "A distinctive word used twice in one sentence, or again within a few lines." },
  stacked: { group: "style", label: "Stacked openings", hint: "Three sentences in a row that start with the same word." },
  hedge: { group: "style", label: "Hedged verbs", hint: "Began to, started to, seemed to, tried to." },
  tag: { group: "style", label: "Dialogue tags", hint: "An adverb on a tag, or a showy tag where “said” would do." },
  cliche: { group: "style", label: "Clichés", hint: "Stock phrases readers have met too often." },
  house: { group: "house", label: "House style", hint: "Quote marks, ellipses and dashes, checked against the style you choose." },
} satisfies Record<LineCheckId, Omit<LineCheck, "id">>;

/** Every check with its group, label and one-line hint. */
export const LINE_CHECKS: readonly LineCheck[] = Object.entries(CHECK_TABLE).map(([id, c]) => ({ id: id as LineCheckId, ...c }));

/** The check ids in list order. */
export const LINE_CHECK_IDS: readonly LineCheckId[] = LINE_CHECKS.map((c) => c.id);

/** The label of a check id; the id itself for one this version does not know. */
export function lineCheckLabel(id: string): string {
  return LINE_CHECKS.find((c) => c.id === id)?.label ?? id;
}

/** True for prose beats ("book" and "plain" styles) that are not research. */
export function lineEditReads(style: WritingStyle | null | undefined, isResearch: boolean): boolean {
  return (style === "book" || style === "plain") && !isResearch;
}
