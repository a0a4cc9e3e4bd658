// The screens of planner/stacks: its components and hooks.

export {
  StackedCard,
  parseWords,
  type ChapterRole,
  type StackedBeatRequest,
  type StackedCardProps,
  type StackedConflict,
} from "./StackedCard";
export { StackViewer, type StackViewerBeatRequest, type StackViewerProps } from "./StackViewer";
export { ScenePurposeDialog, type ScenePurposeDialogProps } from "./ScenePurposeDialog";
