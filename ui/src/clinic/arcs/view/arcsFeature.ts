// The arcs' record in the application's feature list.

import { arcsOf, arcsRecordParts } from "./pageArcs";
import { arcMatrixParts } from "./arcMatrixParts";
import { arcSideParts } from "../side/view";
import { ArcTypePills } from "./ArcTypePills";

export const arcsFeature = {
  id: "arcs",
  ...arcsRecordParts,
  ...arcMatrixParts,
  ...arcSideParts(arcsOf, ArcTypePills),
} as const;
