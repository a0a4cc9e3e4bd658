// The starting structures of a new project and the boards built from them.

export * from "./starterTypes";
export * from "./starterCatalogue";
export * from "./structureStages";
export * from "./stageMarkers";
export * from "./createProjectFromStarter";
export * from "./starterSummary";
