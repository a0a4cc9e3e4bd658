// Merging a collaborator's copy back into the open project.

export {
  fingerprint,
  textHash,
  type BaseSnapshot,
  type ChangeItem,
  type ChangeKind,
  type ChangeList,
  type MergeCopy,
  type MergeRead,
} from "./model";
