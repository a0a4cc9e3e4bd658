export {
  FIND_CLASS,
  FIND_CURRENT_CLASS,
  FIND_INDEX_ATTR,
  clearFindMarks,
  markFindMatches,
  occurrences,
  replaceAllMatches,
  replaceMatch,
  setCurrentMatch,
} from "./findMarks";
