// The pure parts of collaboration copies: the two keys they carry, the copy
// itself, the mark the check at open looks for, and their words.

export { normaliseCollaborator, normaliseBaseSnapshot, collaboratorNameOf, COLLAB_NAME_MAX, COLLAB_NOTES_MAX } from "./collaboratorBlock";
export { makeCollabCopy, cleanCollabName, cleanForFileName, collabFileName, type CollabCopy, type CollabCopyInput } from "./collabCopy";
export { collabCopyMark, fileNameOf, ownerNameOf, type CollabCopyMark } from "./copyCheck";
export * from "./collabTexts";
