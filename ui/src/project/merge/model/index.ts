// Merging a collaborator's copy: the fingerprint a copy is sent with, the
// change list against the open project, and the applying of what is ticked.

export type { BaseSnapshot, ChangeItem, ChangeKind, ChangeList, CollaboratorBlock, MergeCopy, MergeRead } from "./changeList";
export { textHash, valueText, contentText, prunedText } from "./hashes";
export { slotFingerprint, boardSettings, boardSettingsSummary, type BoardSettings } from "./slotFingerprint";
export { fingerprint, type Fingerprint, type BoardPrint, type Tier } from "./fingerprint";
