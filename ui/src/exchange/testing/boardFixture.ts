// Scenes of a board for the board export tests: an empty slot by default,
// and one technique card to place on them.

import type { ExportScene, ExportTechnique } from "../boards/exportScenes";

export const tickingClock: ExportTechnique = {
  name: "Ticking Clock",
  techniqueNumber: 12,
  categoryName: "Suspense",
  lensColor: "#ef4444",
  pacingDelta: "Acceleration",
  cognitiveLoad: "High",
  powerSuspense: 5,
};

export function exportScene(index: number, over: Partial<ExportScene> = {}): ExportScene {
  return {
    index,
    label: null,
    chLabel: null,
    slot: null,
    title: "",
    note: "",
    status: null,
    location: null,
    chars: [],
    objects: [],
    purpose: null,
    stacks: [],
    ...over,
  };
}
