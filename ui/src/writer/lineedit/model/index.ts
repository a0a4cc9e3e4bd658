// Line Editing's engine: the checks over block texts, the incremental engine
// that keeps them current while the writer types, the speech detector, and
// the sheet and settings changes a writer makes from a flag.

export {
  LINE_CHECKS,
  LINE_CHECK_IDS,
  lineCheckLabel,
  lineEditReads,
  type LineCheck,
  type LineCheckGroup,
  type LineCheckId,
} from "./lineChecks";
export { lineKeyLabel, lineAllowKey } from "./lineKeys";
export {
  LINE_ALLOW_LEARN,
  emptyLineSheet,
  normLineSheet,
  lineBeatKey,
  allowLineFlag,
  silenceInProject,
  neverAskAgain,
  silenceEverywhere,
  turnOffCheck,
  type LineSheet,
  type LineAllowed,
} from "./lineSheet";
export { dialogueSpans, type SpeechSpan } from "./dialogueSpans";
export type { LineBlock } from "./blockText";
export type { LineHit, LineFix } from "./lineHit";
export type { LineOptions, LineHouseStyle, ScanFacts } from "./scanContext";
export { lineEditOptions, type BeatLineInputs } from "./lineOptions";
export { LINE_EDIT_QUIET_MS, LINE_EDIT_SLICE_MS, type LineScheduler } from "./lineScheduler";
export { LineEditEngine, type LineBlockSource, type LineChange, type LinePassReport, type LineEditEngineInit } from "./lineEditEngine";
export { scanLineEdit } from "./scanLineEdit";
export { blockSpans, hitAt, type BlockSpan, type LineBlockAdapter, type LinePoint } from "./lineBlockAdapter";
