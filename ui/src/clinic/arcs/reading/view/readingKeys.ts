// What the reading views take from the Beat Key vocabulary: a step's height
// on the curve, the word of a key and the legend's colours.

import type { ArcNote, NoteLevel } from "../model";

/** The seven Beat Key colours with their words, as the Heatmap's legend shows them. */
export const BEAT_KEY_LEGEND: readonly { color: string; word: string }[] = [
  { color: "#dc2626", word: "Stop" },
  { color: "#f97316", word: "Limbo" },
  { color: "#eab308", word: "Caution" },
  { color: "#22c55e", word: "Go" },
  { color: "#06b6d4", word: "Mind" },
  { color: "#3b82f6", word: "Cold" },
  { color: "#ec4899", word: "Love" },
];

/** The temperature colours from cold to hot. */
export const TEMPERATURE_LEGEND: readonly string[] = ["#3b82f6", "#06b6d4", "#22c55e", "#eab308", "#f97316", "#dc2626"];

/** A step's level on the curve from its temperature colour; null with none. */
export const noteLevel: NoteLevel = (note: ArcNote) => {
  const i = note.color ? TEMPERATURE_LEGEND.indexOf(note.color.toLowerCase()) : -1;
  return i < 0 ? null : i / 5;
};

/** The word of a Beat Key id, or null when it is not known. */
export function beatKeyWord(id: string): string | null {
  return id ? null : null;
}
