// Editing a step's note by its Beat Key or its temperature colour, and the
// step's level on the arc's curve. A note with no text, no colour and no
// word is no note at all: every edit hands back null for it, so the caller
// takes it out of the arc.

import { arcNoteIsEmpty, type ArcNote } from "../../model";
import { momentKindById } from "./momentKinds";
import { MOMENT_COLOURS } from "./momentVocabulary";

/** The temperature colours, hottest first. */
export const ARC_TEMP_COLORS: readonly string[] = Object.freeze(["#dc2626", "#f97316", "#eab308", "#22c55e", "#06b6d4", "#3b82f6"]);

/** The note as kept ({note, color} and the word when it has one), or null when it holds nothing. */
export function keepOrDropNote(n: Partial<ArcNote> | null | undefined): ArcNote | null {
  if (!n || arcNoteIsEmpty(n)) return null;
  const note = n.note ?? "";
  const color = n.color ?? null;
  return n.word ? { note, color, word: n.word } : { note, color };
}

/** The note with this colour (null for none) and without its word. */
export function setNoteColour(n: Partial<ArcNote> | null | undefined, color: string | null): ArcNote | null {
  return keepOrDropNote({ note: n?.note ?? "", color });
}

/** The note keyed to a known moment kind, in its colour; an unknown id only takes the word away. */
export function setNoteWord(n: Partial<ArcNote> | null | undefined, id: string): ArcNote | null {
  const kind = momentKindById(id);
  if (!kind) return keepOrDropNote({ note: n?.note ?? "", color: n?.color ?? null });
  return keepOrDropNote({ note: n?.note ?? "", color: MOMENT_COLOURS[kind.colour], word: kind.id });
}

/** The note without its word, which also takes its colour. */
export function removeNoteWord(n: Partial<ArcNote> | null | undefined): ArcNote | null {
  return setNoteColour(n, null);
}

/** The step's height on the curve, 0 to 1: from its word's height, else its temperature colour; null when neither. */
export function arcNoteLevel(n: Partial<ArcNote> | null | undefined): number | null {
  const kind = momentKindById(n?.word);
  if (kind) return (kind.height - 1) / 4;
  const i = n?.color ? ARC_TEMP_COLORS.indexOf(n.color.toLowerCase()) : -1;
  return i < 0 ? null : (5 - i) / 5;
}
