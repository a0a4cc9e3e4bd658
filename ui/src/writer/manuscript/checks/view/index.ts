// Line Editing, spelling and Spotlight over the Manuscript's beats in Edit mode.

export { useManuscriptChecks, type ManuscriptChecks, type ManuscriptChecksInput } from "./useManuscriptChecks";
export { DocBeats, docBlockKey, liveRangeAt, type DocBeat, type DocPoint } from "./docBeats";
