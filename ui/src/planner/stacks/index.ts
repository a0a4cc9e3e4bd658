// Stacks: the stacked card and the stack viewer with its chart, reordering,
// pull-out and the Scene Purpose dialog.

export {
  STACK_CHART_PX,
  STACK_COLUMN_PX,
  STACK_LABEL_ROW_PX,
  smoothPath,
  stackChart,
  type ChartLine,
  type StackChart,
} from "./model/stackChart";
export {
  PULL_OUT_DELAY_MS,
  SHOW_IN_TRACK_HIGHLIGHT_MS,
  cardCountText,
  chapterChipOf,
  stackViewerEntries,
  type ChapterChip,
  type StackViewerEntry,
} from "./model/stackEntries";
export { PullOutTimer } from "./model/pullOut";
