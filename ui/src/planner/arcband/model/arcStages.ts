// The board's story-structure stages as the arc band reads them: the stage
// markers are the slots where a stage begins, and there is one label more
// than markers. A stage runs from its marker (slot 0 for the first) to the
// next marker, the last one to the end of the board.

import type { Board } from "../../model/board";

/** The two board fields the band edits. */
export interface ArcBandShape {
  markers: number[];
  labels: string[];
}

/** One stage of the band. */
export interface ArcStage {
  index: number;
  /** First slot of the stage. */
  start: number;
  /** One past its last slot (never before `start`). */
  end: number;
  /** The stored label, "" when the stage has none. */
  label: string;
  /** The label, or "Stage {n}" counted from 1. */
  name: string;
}

/** The label a new stage node gives its stage. */
export const NEW_STAGE_LABEL = "New Stage";

/** Number of slots the band spreads over. */
export function bandSlotCount(board: Board): number {
  return Array.isArray(board.slotIds) ? board.slotIds.length : 0;
}

/** The markers and labels as stored (copies; a board without them has none). */
export function arcBandShape(board: Board): ArcBandShape {
  const markers = Array.isArray(board.structureMarkers) ? board.structureMarkers.filter((m) => Number.isInteger(m)) : [];
  const labels = Array.isArray(board.structureLabels) ? board.structureLabels.map((l) => (typeof l === "string" ? l : "")) : [];
  return { markers, labels };
}

/** The name a stage reads as: its label, else "Stage {n}". */
export function stageName(label: string | undefined, index: number): string {
  return label !== undefined && label.trim() !== "" ? label : `Stage ${index + 1}`;
}

/** The stages over `slotCount` slots, in board order; there is always at least one. */
export function arcStages(shape: ArcBandShape, slotCount: number): ArcStage[] {
  const starts = [0, ...shape.markers];
  let floor = 0;
  return starts.map((at, index) => {
    const start = Math.max(floor, Math.min(at, slotCount));
    floor = start;
    const next = index + 1 < starts.length ? starts[index + 1] : slotCount;
    const end = Math.max(start, Math.min(next, slotCount));
    const label = shape.labels[index] ?? "";
    return { index, start, end, label, name: stageName(label, index) };
  });
}

/** What an unlabelled stage's field asks for while it is being named. */
export function stagePrompt(stageCount: number): string {
  return stageCount <= 1 ? "Add story structure arc nodes" : "Name this stage";
}
