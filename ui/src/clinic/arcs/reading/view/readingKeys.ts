// What the reading views take from the Beat Key vocabulary: a step's height
// on the curve, the word of a key and the legend's colours.

import {
  ARC_TEMP_COLORS,
  MOMENT_COLOURS,
  MOMENT_COLOUR_WORDS,
  arcNoteLevel,
  momentKindById,
  type MomentColour,
} from "../../beatkeys/model";
import type { NoteLevel } from "../model";

/** The seven Beat Key colours with their words, as the Heatmap's legend shows them. */
export const BEAT_KEY_LEGEND: readonly { color: string; word: string }[] = (Object.keys(MOMENT_COLOURS) as MomentColour[]).map((c) => ({
  color: MOMENT_COLOURS[c],
  word: MOMENT_COLOUR_WORDS[c],
}));

/** The temperature colours from cold to hot. */
export const TEMPERATURE_LEGEND: readonly string[] = [...ARC_TEMP_COLORS].reverse();

/** A step's level on the curve: its Beat Key's height, else its temperature; null with neither. */
export const noteLevel: NoteLevel = (note) => arcNoteLevel(note);

/** The word of a Beat Key id, or null when it is not known. */
export function beatKeyWord(id: string): string | null {
  return momentKindById(id)?.word ?? null;
}
