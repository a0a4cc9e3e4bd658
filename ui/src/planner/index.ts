// The planner's public surface: the board record and its pure operations,
// the chapter functions, arc anchors and the board-list store.

export * from "./model/board";
export * from "./model/perSlotFields";
export * from "./model/cardKinds";
export * from "./model/cardStatus";
export * from "./model/parseCardColor";
export * from "./model/cloneJson";
export * from "./model/checkBeatIds";
export * from "./model/normaliseBoard";
export * from "./model/readBoardIntoPage";
export * from "./model/chapterIndex";
export * from "./model/uidIndex";
export * from "./model/boardOperations";
export * from "./model/arcAnchors";
export * from "./model/slotMap";
export * from "./model/permuteSlots";
export * from "./model/notePlacement";
export * from "./model/boardWordTotal";
export * from "./model/effectiveBoardStyle";
export * from "./model/keyValueStorage";
export * from "./model/storedBoardList";
export * from "./model/boardListStore";
