// Word Count's screens, and its part of the application: the panel under
// the toolbar's Word Count tool and the menu's Word Count.

import { toggleWordCount } from "../wordCountRequests";
import { ScheduledWordCount } from "./ScheduledWordCount";

export { WordCountPanel, WC_PANEL_W, type WordCountPanelProps } from "./WordCountPanel";
export { useWordHistorySampler } from "./useWordHistorySampler";

/** Word Count's part of the application. */
export const wordCountFeature = {
  id: "wordcount",
  panels: [{ id: "wordCount" as const, component: ScheduledWordCount }],
  menu: { wordCount: () => toggleWordCount() },
};
