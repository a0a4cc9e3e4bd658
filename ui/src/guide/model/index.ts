export type { Guide, GuideGroup, GuideStep } from "./guideRecords";
export { stepPicturePath } from "./guideRecords";
export { DEFAULT_ICONS, MEASURE_COLOURS, parseMarkup, plainText, iconsOfGuide, type MarkupPiece } from "./markup";
export { allGuides, placeOfHash, hashOf, nextGuideOf, type GuidePlace, type NextGuide } from "./guideTarget";
export {
  STEP_HITS_SHOWN,
  buildGuideIndex,
  queryWords,
  searchGuides,
  excerptOf,
  stepsHeading,
  type GuideIndex,
  type GuideSearchResult,
  type StepHit,
  type ExcerptPiece,
} from "./guideSearch";
export { KEEP_ON_TOP_KEY, readKeepOnTop, storeKeepOnTop, followKeepOnTop, keepOnTopTitle } from "./keepOnTop";
