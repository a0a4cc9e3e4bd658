// The screens of planner/history: its components and hooks.

export { useBoardUndo, type BoardUndo, type BoardUndoOptions } from "./useBoardUndo";
export { useRevisionHistory, defaultRevisionStorage, type RevisionHistoryOptions } from "./useRevisionHistory";
export { RevisionHistoryList, type RevisionHistoryListProps } from "./RevisionHistoryList";
export {
  pageUndoLink,
  pageUndoSteps,
  readUndoPageState,
  writeUndoPageState,
  type PageUndoLink,
  type UndoPagePort,
  type UndoSessionPort,
} from "./pageUndo";
export { BoardHistoryControls, revisionHistoryFeature, MENU_HISTORY_EVENT, type BoardHistoryControlsProps } from "./BoardHistoryControls";
