export { developmentDossier, purposeLine, type DevelopmentDossier, type DossierCharacter, type DossierItem } from "./developmentDossier";
export { chaptersWords, type ChapterRow, type ChaptersWords } from "./chaptersWords";
export { LOCATION_COLOURS, UNSPECIFIED, locationUsage, shortPlaceName, type LocationGroup, type LocationUsage } from "./locationUsage";
export { TOO_FEW_DATES, storyChronology, type ChronoPoint, type StoryChronology } from "./storyChronology";
export { NO_TARGET, TOO_LITTLE_HISTORY, draftProgress, progressMessage, type DraftProgress, type ProgressPoint } from "./draftProgress";
export {
  MAX_COMPARE_BYTES,
  NOT_A_PROJECT,
  TOO_LARGE_TO_COMPARE,
  compareDrafts,
  currentDraft,
  readDraft,
  storedNoteWords,
  type ComparedScene,
  type DraftComparison,
  type DraftSide,
  type SceneChange,
} from "./draftComparison";
