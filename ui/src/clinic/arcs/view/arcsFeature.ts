// The arcs' record in the application's feature list.

import { arcsOf, arcsRecordParts } from "./pageArcs";
import { arcSideParts } from "../side/view";

export const arcsFeature = {
  id: "arcs",
  ...arcsRecordParts,
  ...arcSideParts(arcsOf),
} as const;
