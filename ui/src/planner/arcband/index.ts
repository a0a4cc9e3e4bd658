// The chapter arc band: the switch that shows it (browser storage, the View
// menu's answer) and its edits through the planner's controller.

export { ARC_BAND_KEY, ArcBandSwitch, arcBandSwitch, toggleArcBand } from "./arcBandSwitch";
export { applyArcBandEdit, type ArcBandEdit } from "./arcBandEdits";
export { arcBandFeature } from "./arcBandFeature";
