// The board on screen: the planner page, its controller and the pieces it
// is drawn from, and the board's editing operations.

export { PlannerPage, type PlannerPageProps, type PlannerMenuHooks } from "./PlannerPage";
export { PlannerController, removeTrackLabel, type PlannerSession, type PlannerDeps, type PlannerUi, type UndoRule } from "./PlannerController";
export { createMemorySession, type MemorySessionOptions } from "./memorySession";
export { beatRequestFor } from "./beatRequest";
export { SceneCard, type SceneCardProps } from "./cards/SceneCard";
export { EmptySlot, type EmptySlotProps } from "./cards/EmptySlot";
export { CardHostContext, INERT_HOST, useCardHost, type CardHost, type CardOps, type CardLists } from "./cards/cardHost";
export {
  cardDataAt,
  cardViewOf,
  trackHeightOf,
  slotLabel,
  slotStyle,
  titlePlaceholder,
  synopsisPlaceholder,
  ghostCount,
  parseWordTarget,
  kindFooter,
  speedStep,
  demandStep,
  tensionStep,
  type CardData,
  type CardHeight,
  type CardView,
} from "./cards/cardData";
export { CardCache, pageCardCache, offlineLibrary, isLibraryCard, boardKinds, techniqueSummaryOf, psychSummaryOf, TECHNIQUE_BATCH, type LibraryRequest } from "./cards/cardCache";
export { TrackHeader, styleButtonTitle, showsStyleLabel, type TrackHeaderProps } from "./lanes/TrackHeader";
export { BoardLanes, type BoardLanesProps, type LaneActions } from "./lanes/BoardLanes";
export { IndexTile, tileTitle, type IndexTileProps } from "./lanes/IndexTile";
export { boardLanes, passesOrphanSearch, laneCardCount, type Lane, type OrphanSearch } from "./lanes/laneModel";
export { questionCard, type PlannerQuestion, type QuestionChoice, type QuestionCard, type QuestionButton } from "./dialogs/plannerQuestions";
export { QuestionDialog } from "./dialogs/QuestionDialog";
export * from "./editing/pageScope";
export * from "./editing/slotOps";
export * from "./editing/trackOps";
export * from "./editing/stackOps";
export * from "./editing/fieldOps";
export * from "./editing/sendCardToBoard";
