export {
  wordCountSheet,
  tracksWithIndex,
  selectionWritten,
  progressPercent,
  type WordCountSheet,
  type TrackGroup,
  type SceneRow,
  type StackRow,
} from "./wordCountSheet";
export { countText, localeNumber, pagesOf, parseTarget, projectTargetWords, TARGET_PRESETS, type PagesMode } from "./wordCountFormats";
export { dailyQuota, daysLeft, localDay, quotaLine, streakOf, twoWeeks, wordsOn, wordsToday, type DayBar } from "./writingPace";
export { HISTORY_SAMPLE_MS, WordHistorySampler, type SamplerPort, type SamplerTimers } from "./wordHistorySampler";
