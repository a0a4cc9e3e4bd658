// The arcs' record in the application's feature list.

import { arcsRecordParts } from "./pageArcs";
import { arcMatrixParts } from "./arcMatrixParts";

export const arcsFeature = {
  id: "arcs",
  ...arcsRecordParts,
  ...arcMatrixParts,
} as const;
