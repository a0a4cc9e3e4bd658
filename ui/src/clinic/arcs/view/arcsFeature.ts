// The arcs' record in the application's feature list. Each screen brings its
// panels (and menu answers); they are gathered here so none replaces another's.

import { arcsOf, arcsRecordParts } from "./pageArcs";
import { arcMatrixParts } from "./arcMatrixParts";
import { arcSideParts } from "../side/view";
import { ArcTypePills } from "./ArcTypePills";
import { ObjectChartsLayer } from "./ObjectChartsLayer";

const sideParts = arcSideParts(arcsOf, ArcTypePills);

export const arcsFeature = {
  id: "arcs",
  ...arcsRecordParts,
  panels: [...arcMatrixParts.panels, ...sideParts.panels],
  menu: { ...sideParts.menu },
  providers: [ObjectChartsLayer],
} as const;
