// Edits of the band's stage nodes and labels. Each answers the new shape, or
// null when the edit would change nothing, so the caller takes no undo step
// for a refused or empty edit.

import { NEW_STAGE_LABEL, type ArcBandShape } from "./arcStages";

/** The labels padded with "" to one more than the markers (longer lists are kept as they are). */
function paddedLabels(shape: ArcBandShape): string[] {
  const labels = [...shape.labels];
  while (labels.length < shape.markers.length + 1) labels.push("");
  return labels;
}

/** True when a node can go at the boundary before `slot`: inside the board, and where no node is. */
export function canInsertNode(shape: ArcBandShape, slot: number, slotCount: number): boolean {
  return Number.isInteger(slot) && slot > 0 && slot < slotCount && !shape.markers.includes(slot);
}

/** A node inserted in slot order at the boundary before `slot`; its new stage is "New Stage", as is an unnamed stage it splits. */
export function insertNode(shape: ArcBandShape, slot: number, slotCount: number): { shape: ArcBandShape; stage: number } | null {
  if (!canInsertNode(shape, slot, slotCount)) return null;
  const at = shape.markers.filter((m) => m < slot).length;
  const markers = [...shape.markers];
  markers.splice(at, 0, slot);
  const labels = paddedLabels(shape);
  if (labels[at].trim() === "") labels[at] = NEW_STAGE_LABEL;
  labels.splice(at + 1, 0, NEW_STAGE_LABEL);
  return { shape: { markers, labels }, stage: at + 1 };
}

/** The node `index` (the start of stage index + 1) removed with that stage's label; the cards stay where they are. */
export function removeNode(shape: ArcBandShape, index: number): ArcBandShape | null {
  if (!Number.isInteger(index) || index < 0 || index >= shape.markers.length) return null;
  const markers = shape.markers.filter((_, i) => i !== index);
  const labels = paddedLabels(shape).filter((_, i) => i !== index + 1);
  return { markers, labels };
}

/** A stage's label set to `text`, trimmed, when that is not blank and differs from the label it has. */
export function renameStage(shape: ArcBandShape, stage: number, text: string): ArcBandShape | null {
  if (!Number.isInteger(stage) || stage < 0 || stage > shape.markers.length) return null;
  const label = text.trim();
  if (label === "" || label === (shape.labels[stage] ?? "")) return null;
  const labels = paddedLabels(shape);
  labels[stage] = label;
  return { markers: [...shape.markers], labels };
}
