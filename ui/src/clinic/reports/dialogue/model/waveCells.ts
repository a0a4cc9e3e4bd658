// The dialogue of each slot as the waveform's Dialogue line draws it: the
// reading's words and speakers, without what only the report shows.

import type { DialogueCell as WaveDialogueCell } from "../../../../schedule";
import type { SlotDialogue } from "./types";

/** One wave cell per slot: "na" where the slot is not read, null where it has no words. */
export function waveDialogueCells(cells: readonly SlotDialogue[]): WaveDialogueCell[] {
  return cells.map((cell) => {
    if (cell === "na" || cell === null) return cell;
    const bySpeaker: Record<string, { certain: number; likely: number }> = {};
    for (const [name, w] of Object.entries(cell.bySpeaker)) bySpeaker[name] = { certain: w.certain, likely: w.likely };
    return {
      title: cell.title ?? "",
      words: cell.words,
      dialogue: cell.dialogue,
      bySpeaker,
      strangers: { ...cell.strangers },
      unattributed: cell.unattributed,
    };
  });
}
