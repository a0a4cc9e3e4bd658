// The Character Map's pure logic: its record and normaliser, moment places,
// the timeline's gaps, suggestions, importance and link orders, selection,
// Refine and the map's undo.

export * from "./sanitiseShortText";
export * from "./recordReading";
export * from "./relTreeRecord";
export * from "./normaliseRelTree";
export * from "./momentPlaces";
export * from "./timelineGaps";
export * from "./suggestions";
export * from "./importance";
export * from "./mapSelection";
export * from "./mapUndo";
export * from "./refine";
export * from "./nodePlacement";
export * from "./mapScenes";
export * from "./relationshipEdits";
export * from "./lineStyle";
export * from "./mapZoom";
export * from "./tierHints";
export * from "./timelineTexts";
export * from "./sharedScenes";
