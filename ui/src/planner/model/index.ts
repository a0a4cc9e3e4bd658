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
export * from "./slotCarriers";
export * from "./slotScopeSources";
export * from "./liveBoards";
export type { ArcCardRef } from "./arcCardRef";
export { remapArcSlots, type ArcLists } from "./arcSlotRefs";
export type { QuickNote } from "./quickNoteSlotRefs";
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
export * from "./cardChapter";
export * from "./photoRecord";
export * from "./trackHeights";

// Cards, lanes and questions as the page draws them, and the editing operations.
export {
  cardDataAt,
  cardDataList,
  cardViewOf,
  trackHeightOf,
  slotLabel,
  slotStyle,
  titlePlaceholder,
  synopsisPlaceholder,
  ghostCount,
  parseWordTarget,
  kindFooter,
  type CardData,
  type CardHeight,
  type CardView,
} from "./cardData";
export { boardLanes, passesOrphanSearch, laneCardCount, type Lane, type OrphanSearch } from "./laneModel";
export { questionCard, type PlannerQuestion, type QuestionChoice, type QuestionCard, type QuestionButton } from "./plannerQuestions";
export * from "./editing/pageScope";
export * from "./editing/slotOps";
export * from "./editing/trackOps";
export * from "./editing/stackOps";
export * from "./editing/fieldOps";
export * from "./editing/sendCardToBoard";
export * from "./filters";
export * from "./filterOptions";
export * from "./filterView";
export * from "./stickyNotes";
export * from "./noteMoveQuestion";
