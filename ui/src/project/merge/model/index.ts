// Merging a collaborator's copy: the fingerprint a copy is sent with, the
// change list against the open project, and the applying of what is ticked.

export type { BaseSnapshot, ChangeItem, ChangeKind, ChangeList, CollaboratorBlock, MergeCopy, MergeRead } from "./changeList";
export { textHash, valueText, contentText, prunedText } from "./hashes";
export { slotFingerprint, boardSettings, boardSettingsSummary, type BoardSettings } from "./slotFingerprint";
export { fingerprint, type Fingerprint, type BoardPrint, type Tier } from "./fingerprint";
export { readFingerprint } from "./readFingerprint";
export { changeItems, type ChangeSides } from "./changeItems";
export { copySource } from "./beatVersionChanges";
export { readMergeCopy, type MergeReadDeps } from "./readMergeCopy";
export { READING_FILE, NOT_A_COLLAB_COPY, COULD_NOT_READ, CHANGED_SINCE_SENT, tooLargeToMerge, couldNotMerge } from "./mergeTexts";
