// The Character Map's layout engine: pure functions from a layout model to
// positions, group shapes, routed lines, labels and moments.

export { arrangeCharacterMap, arrangePart, bestOfRounds, bestPart, type PartAnswer } from "./arrangeCharacterMap";
export { countCrossings, crowdedLinks, nodeAvoidBoxes, type Crossing } from "./problems";
export { placeLabels, type PlacedLabels } from "./placeLabels";
export { routeLinks } from "./routeLinks";
export { spreadMoments } from "./spreadMoments";
export { protagonistArches, type Arch } from "./linkShapes";
export { footprintOf, footprintsOverlap, importanceRadii, tierRadius, DEFAULT_RADIUS, type NodeTier } from "./footprints";
export { labelLines, labelSize, momentRoom } from "./labelBox";
export { UNGROUPED } from "./layoutModel";
export type * from "./layoutModel";
