// How much each scene's prose calls on each sense: sense words per word of
// the slot's text and its stack cards' text, scaled so the densest scene of
// each sense is 1. Counted by the prose tools' sensory lexicon.

import type { Board } from "../../../../planner/model";
import { SENSES, senseCount } from "../../../../writer/spotlight/model";
import { noteHtmlToText } from "../../../../writer/model";
import type { SenseDensities } from "./reportData";

/** Fewer words than this give no reading for the scene. */
export const MIN_SENSE_WORDS = 25;

function slotText(board: Board, i: number): string {
  const parts = [noteHtmlToText(board.notes?.[i] ?? null)];
  const stack = (board.stackNotes as unknown[] | undefined)?.[i];
  if (Array.isArray(stack)) for (const n of stack) if (typeof n === "string") parts.push(noteHtmlToText(n));
  return parts.join("\n");
}

/** The sense densities of every slot of a board. */
export function senseDensities(board: Board): SenseDensities {
  const n = board.slotIds.length;
  const raw = SENSES.map(() => new Array<number | null>(n).fill(null));
  for (let i = 0; i < n; i++) {
    const text = slotText(board, i);
    const words = text.match(/\w+/g)?.length ?? 0;
    if (words < MIN_SENSE_WORDS) continue;
    SENSES.forEach((s, k) => (raw[k][i] = senseCount(text, s.id) / words));
  }
  const out = {} as Record<(typeof SENSES)[number]["id"], (number | null)[]>;
  SENSES.forEach((s, k) => {
    const top = Math.max(0, ...raw[k].map((v) => v ?? 0));
    out[s.id] = top > 0 ? raw[k].map((v) => (v === null ? null : v / top)) : raw[k].map(() => null);
  });
  return out;
}
