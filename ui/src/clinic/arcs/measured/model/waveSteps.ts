// The measured Speed and Demand steps of a board as the waveform plots them,
// by card uid. The measurer keeps its readings, so a board that changed in
// one card reads that card's prose again and no other.

import type { MeasuredSteps } from "../../../../schedule";
import type { Board } from "../../../../planner/model";
import type { ProseMeasurer } from "./measure";
import type { KnownName } from "./nameKeys";
import { measuredCards } from "./readingList";

/** Steps by card uid of every card whose prose was measured; none on a board with nothing to read. */
export function measuredWaveSteps(board: Board, measurer: ProseMeasurer, known: () => readonly KnownName[]): Record<string, MeasuredSteps> {
  const read = measuredCards(board);
  if (read.length === 0) return {};
  const out: Record<string, MeasuredSteps> = {};
  for (const [uid, m] of measurer.measure(read, known())) {
    out[uid] = { speed: m.speed?.step ?? null, demand: m.demand?.step ?? null };
  }
  return out;
}
