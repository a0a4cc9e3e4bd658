// The energy of a card's beat for the writing plan: how high the highest
// Beat Key on it stands, over every arc that keeps a note under its uid.

import { readArcNote } from "../../reading/model";
import { momentKindById } from "./momentKinds";

/** Every use of a Beat Key word in the arcs' notes, once per note (for the picker's project words). */
export function projectMomentWords(arcs: readonly unknown[]): string[] {
  const out: string[] = [];
  for (const arc of arcs) {
    for (const raw of Object.values(notesOf(arc))) {
      const word = readArcNote(raw)?.word;
      if (word && momentKindById(word)) out.push(word);
    }
  }
  return out;
}

/** The highest height (1 to 5) among the words of the notes kept under `uid` in any arc; 0 when none. */
export function cardBeatEnergy(uid: string, arcs: readonly unknown[]): number {
  let best = 0;
  if (!uid) return best;
  for (const arc of arcs) {
    const notes = notesOf(arc);
    if (!Object.hasOwn(notes, uid)) continue;
    const kind = momentKindById(readArcNote(notes[uid])?.word);
    if (kind && kind.height > best) best = kind.height;
  }
  return best;
}

function notesOf(arc: unknown): Record<string, unknown> {
  if (typeof arc !== "object" || arc === null || Array.isArray(arc)) return {};
  const notes = (arc as { arcNotes?: unknown }).arcNotes;
  return typeof notes === "object" && notes !== null && !Array.isArray(notes) ? (notes as Record<string, unknown>) : {};
}
