// The board on screen: lanes, track headers, cards, dialogs and the bars
// above the board. The page that puts them together is the shell's.

// What the cards' parts share (chips, stage marks, buttons), whichever card draws them.
import "./cards/cardParts.css";

export { SceneCard, type SceneCardProps } from "./cards/SceneCard";
export { EmptySlot, type EmptySlotProps } from "./cards/EmptySlot";
export {
  CardHostContext,
  INERT_HOST,
  useCardHost,
  type CardHost,
  type CardOps,
  type CardLists,
  type CardArcParts,
  type CardContinuityParts,
  type CardObjectParts,
} from "./cards/cardHost";
export {
  CardCache,
  pageCardCache,
  offlineLibrary,
  isLibraryCard,
  boardKinds,
  techniqueSummaryOf,
  psychSummaryOf,
  TECHNIQUE_BATCH,
  type LibraryRequest,
} from "./cards/cardCache";
export { TrackHeader, styleButtonTitle, showsStyleLabel, type TrackHeaderProps } from "./lanes/TrackHeader";
export { BoardLanes, type BoardLanesProps, type LaneActions } from "./lanes/BoardLanes";
export { IndexTile, tileTitle, type IndexTileProps } from "./lanes/IndexTile";
export { QuestionDialog } from "./dialogs/QuestionDialog";
export { PlannerBar } from "./PlannerBar";
export { WelcomeBar } from "./WelcomeBar";
export { ChapterPrompts, ChaptersPane } from "./ChaptersPane";
