// The arcs' record in the application's feature list.

import { arcsRecordParts } from "./pageArcs";

export const arcsFeature = {
  id: "arcs",
  ...arcsRecordParts,
} as const;
