export { SENSES, SENSE_BY_ID, isSense, senseColour, type Sense, type SenseInfo } from "./senses";
export { senseMatch, senseCount, senseWordRanges, wordCallsOn } from "./senseMatch";
export { senseTallies, lacksSensoryDetail, senseButtonTitle, DEFAULT_SENSORY_THRESHOLD, type SenseTally } from "./senseSummary";
export {
  spotlightViews,
  longSentenceHint,
  longSentenceRanges,
  phraseRanges,
  objectPhrases,
  DEFAULT_LONG_SENTENCE,
  SPOTLIGHT_VIEW_IDS,
  type SpotlightView,
  type SpotlightViewInfo,
} from "./spotlightViews";
export {
  SpotlightLockStore,
  pageSpotlightLocks,
  readSenseLock,
  readViewLocks,
  SENSE_LOCK_KEY,
  VIEW_LOCKS_KEY,
  type SpotlightLocks,
} from "./spotlightLocks";
export { outsideSpeech, spotlightSpans, type Span, type SpotlightInputs } from "./spotlightSpans";
export { stepMark, stepLabel, scrollToMark, STEP_EDGE_PX } from "./senseSteps";
