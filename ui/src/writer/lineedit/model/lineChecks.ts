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

/** Every check with its group, label and one-line hint. */
export const LINE_CHECKS: readonly LineCheck[] = [
  {
    id: "dialogue",
    group: "errors",
    label: "Dialogue punctuation",
    hint: "Punctuation outside the closing quote, a full stop before a tag, backwards quote marks, ‘til for ’til.",
  },
  {
    id: "speakers",
    group: "errors",
    label: "Two speakers in a paragraph",
    hint: "A hint: each new speaker usually starts a new paragraph.",
  },
  {
    id: "mechanics",
    group: "errors",
    label: "Mechanics",
    hint: "Doubled words and marks, stray spaces, a small letter after a full stop, broken ellipses, hyphens for dashes.",
  },
  { id: "slips", group: "errors", label: "Word slips", hint: "Should of, alot, your welcome, it’s own, more then. Never in dialogue." },
  { id: "names", group: "errors", label: "Name slips", hint: "A word one letter off one of your characters’ names." },
  {
    id: "spelling",
    group: "errors",
    label: "UK and US spelling",
    hint: "Spellings that belong to the other side of the Atlantic from your spell-check language.",
  },
  { id: "tense", group: "errors", label: "Tense slips", hint: "A present-tense verb in the narration of a scene told in the past." },
  { id: "filler", group: "style", label: "Filler words", hint: "Just, really, very, quite and the like, outside dialogue." },
  { id: "filter", group: "style", label: "Filter words", hint: "Saw, heard, felt, noticed: words that put the reader one step away." },
  { id: "echo", group: "style", label: "Echoes", hint: "A distinctive word used twice in one sentence, or again within a few lines." },
  { id: "stacked", group: "style", label: "Stacked openings", hint: "Three sentences in a row that start with the same word." },
  { id: "hedge", group: "style", label: "Hedged verbs", hint: "Began to, started to, seemed to, tried to." },
  { id: "tag", group: "style", label: "Dialogue tags", hint: "An adverb on a tag, or a showy tag where “said” would do." },
  { id: "cliche", group: "style", label: "Clichés", hint: "Stock phrases readers have met too often." },
  { id: "house", group: "house", label: "House style", hint: "Quote marks, ellipses and dashes, checked against the style you choose." },
];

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
