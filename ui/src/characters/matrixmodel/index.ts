// The Motivation Matrix's pure logic: its record and normaliser, columns and
// rows, making and removing connections, story notes, perceptions and the
// orphan scenes it hands the planner.

export * from "./cmmRecord";
export * from "./normaliseCmmState";
export * from "./matrixColumns";
export * from "./connections";
export * from "./storyNotes";
export * from "./perceptions";
export * from "./orphanScenes";
export * from "./matrixEdits";
export * from "./perceptionView";
