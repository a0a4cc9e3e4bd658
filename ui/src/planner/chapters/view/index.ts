// The screens of planner/chapters: its components and hooks.

export { ChapterPicker, type ChapterPickerProps } from "./ChapterPicker";
export { ReadingOrderDialog, type ReadingOrderDialogProps } from "./ReadingOrderDialog";
export {
  ChapterConflictDialog,
  ChapterConflictFlow,
  type ChapterConflictDialogProps,
  type ChapterConflictFlowProps,
  type ConflictUndo,
} from "./ChapterConflictDialog";
export { ChaptersView, type ChapterCardRole, type ChaptersViewProps, type PoolHandlers } from "./ChaptersView";
