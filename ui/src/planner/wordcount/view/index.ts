// Word Count's screens, and its part of the application: the panel under
// the toolbar's Word Count tool and the menu's Word Count; the panel over
// any board, for the Dashboard to draw from its mirror.

import { toggleWordCount } from "../wordCountRequests";
import { ScheduledWordCount } from "./ScheduledWordCount";

export {
  WordCountPanel,
  WordCountView,
  WC_PANEL_W,
  type WordCountEdits,
  type WordCountPanelProps,
  type WordCountViewProps,
} from "./WordCountPanel";
export { todayTargetOf } from "./ScheduledWordCount";
export { useWordHistorySampler } from "./useWordHistorySampler";

/** Word Count's part of the application. */
export const wordCountFeature = {
  id: "wordcount",
  panels: [{ id: "wordCount" as const, component: ScheduledWordCount }],
  menu: { wordCount: () => toggleWordCount() },
};
