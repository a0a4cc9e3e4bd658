// Story objects, pure: the record and its fixed lists, the file's reading,
// the edits (steps, tagging, pasted lists), mention search, the board's
// positions, custody spans and the checks.

export * from "./objectRecord";
export * from "./normaliseObjects";
export * from "./objectEdits";
export * from "./objectMentions";
export * from "./objectPlaces";
export * from "./custody";
export * from "./custodyColumns";
export * from "./objectChecks";
export * from "./sceneFacts";
export * from "./entryOrder";
export * from "./taggedNotes";
export * from "./libraryScopes";
export * from "./objectChartRows";
export * from "./pathAcrossBoards";
