// The board record and its pure operations: per-slot fields, the slot map,
// chapters and arc anchors, card moves by uid and the board-list store.

export * from "./board";
export * from "./perSlotFields";
export * from "./cardKinds";
export * from "./cardStatus";
export * from "./parseCardColor";
export * from "./checkBeatIds";
export * from "./normaliseBoard";
export * from "./readBoardIntoPage";
export * from "./chapterIndex";
export * from "./uidIndex";
export * from "./boardOperations";
export * from "./arcAnchors";
export * from "./slotMap";
export * from "./permuteSlots";
export * from "./notePlacement";
export * from "./boardWordTotal";
export * from "./effectiveBoardStyle";
export * from "./storedBoardList";
export * from "./boardListStore";
export * from "./followCards";
export * from "./permuteSlotsKeepingTracks";
export * from "./stackCardMoves";
export * from "./chapterChangeQuestion";
