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

// The toolbar above the board and the host of the panels it opens.
export * from "./toolbar";

// The board on screen: the planner page, lanes, cards and the editing operations.
export * from "./view";

// Card moves that carry every reference by uid, and slot moves that keep track titles in place.
export * from "./model/followCards";
export * from "./model/permuteSlotsKeepingTracks";
export * from "./model/stackCardMoves";
export * from "./model/chapterChangeQuestion";

// Drag and drop on the board.
export * from "./dnd";
// Stacked cards and the stack viewer.
export * from "./stacks";
// Chapters, acts, labels, title clean-ups and the Chapters view.
export * from "./chapters";
// Undo and revision history.
export * from "./history";
