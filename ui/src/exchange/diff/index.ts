export { diffWords, type DiffPiece } from "./diffWords";
export { diffLinesHtml } from "./diffLinesHtml";
