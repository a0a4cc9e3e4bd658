// The arc side panels' pure parts: each kind's words, what a panel lists and
// in which sections, the character chips, the scene choosers, the edits of
// one arc's anchors, its summary, its path view and the toolbar's counts.

export * from "./sideTexts";
export * from "./sideList";
export * from "./castChips";
export * from "./scenePlaces";
export * from "./arcFields";
export * from "./arcSummary";
export * from "./pathView";
export * from "./arcBadges";
export * from "./newScene";
