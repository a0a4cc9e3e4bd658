// The arcs a scene card carries and what its choosers and the prose tools
// list of them, with the toggles that link a card to an arc.

export * from "./cardArcs";
export * from "./cardLinks";
export * from "./choosers";
export * from "./markerTargets";
