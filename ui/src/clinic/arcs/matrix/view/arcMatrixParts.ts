// The Arcs panel's part of the arcs' feature record.

import { ArcMatrixPanel } from "./ArcMatrixPanel";

export const arcMatrixParts = {
  panels: [{ id: "arcs" as const, component: ArcMatrixPanel }],
} as const;
