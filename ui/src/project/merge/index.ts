// Merging a collaborator's copy back into the open project.

export {
  fingerprint,
  readFingerprint,
  readMergeCopy,
  changeItems,
  boardSettingsSummary,
  copySource,
  READING_FILE,
  type BaseSnapshot,
  type ChangeItem,
  type ChangeKind,
  type ChangeList,
  type CollaboratorBlock,
  type MergeCopy,
  type MergeRead,
  type MergeReadDeps,
} from "./model";
