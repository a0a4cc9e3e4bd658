// Drafts, takes and automatic copies of a beat's prose: their rules, where
// they are kept, how an opened file's versions join this computer's, and the
// "Drafts & takes" panel.

export {
  DRAFT_STAGES,
  DRAFT_LABELS,
  MAX_DRAFTS,
  MAX_TAKES,
  MAX_AUTO_COPIES,
  MAX_KIND_LENGTH,
  TAKE_KIND_GROUPS,
  isDraftStage,
  effectiveStage,
  stageIndex,
  draftLabel,
  isDraft,
  isTake,
  isAuto,
  normaliseBeatVersion,
  normaliseBeatVersions,
  parseBeatVersions,
  type BeatVersion,
  type LandMode,
} from "./model/beatVersion";
export {
  dayMonth,
  dayMonthTime,
  capTakes,
  capAutoCopies,
  addAutoCopy,
  takeThatGoes,
  takeCapWarning,
  saveTake,
  savedDraft,
  moveToDraft,
  putChangesInDraft,
  nextDraftStage,
  deleteFallback,
  deleteLiveDraft,
  deleteDraftWarning,
  deleteTake,
  renameVersion,
  replaceWithTake,
  landInList,
  type NewTake,
  type DraftMove,
  type DraftMoveResult,
  type LandRequest,
  type Landed,
} from "./model/versionRules";
export {
  mergeBeatVersions,
  countDraftConflicts,
  draftConflictNotice,
  type MergePreference,
  type DraftConflictNotice,
} from "./model/mergeBeatVersions";
export { beatPlaces, liveBeatIds, type BeatPlace } from "./model/beatPlaces";
export { LEGACY_SNAPSHOT_PREFIX, isLegacySnapshotKey, legacySnapshotKey } from "./model/legacySnapshots";
export {
  draftRows,
  draftsUsedText,
  missingDraftsNote,
  newDraftOffer,
  splitNote,
  orderedTakes,
  kindsInUse,
  auditionOptions,
  versionWords,
  joinWithAnd,
  type DraftRow,
  type NewDraftOffer,
  type AuditionOption,
} from "./model/panelText";
export {
  createBeatVersionStore,
  beatVersionStore,
  loadBeatVersions,
  saveBeatVersions,
  landRevision,
  beatVersionsContributor,
  type BeatVersionStore,
  type BeatVersionStoreDeps,
  type DraftConflict,
  type OpenedFileOptions,
  type OpenedVersions,
} from "./beatVersionStore";
export { beatWriterVersions, pageBeatWriterVersions, type BeatWriterVersionHooks } from "./beatWriterVersions";
export {
  createDraftConflictNotices,
  draftConflictNotices,
  followProjectNamespace,
  type DraftConflictNotices,
  type ShownDraftConflicts,
  type NamespaceSource,
} from "./draftConflictNotices";
export { beatVersionsOwner, beatVersionsFeature, type BoardsSource } from "./beatVersionsOwner";
