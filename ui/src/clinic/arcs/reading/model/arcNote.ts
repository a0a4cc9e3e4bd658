// A step's note as the reading views read it.

import { isPlainObject } from "../../../../kit/json";
import type { ArcNote } from "../../model";

export type { ArcNote };

const HEX = /^#[0-9a-fA-F]{6}$/;

/** The note read leniently: a colour that is not "#" and six hex digits is none; null when nothing is left. */
export function readArcNote(v: unknown): ArcNote | null {
  if (!isPlainObject(v)) return null;
  const note = typeof v.note === "string" ? v.note : "";
  const color = typeof v.color === "string" && HEX.test(v.color) ? v.color : null;
  const word = typeof v.word === "string" && v.word !== "" ? v.word : undefined;
  if (note.trim() === "" && color === null && word === undefined) return null;
  return word === undefined ? { note, color } : { note, color, word };
}
