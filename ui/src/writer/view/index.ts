// The Beat Writer: the prose editor of one card, its request record and the
// pure rules it types by.

export { BeatWriter, type BeatWriterProps } from "./BeatWriter";
export { ScheduleTodayContext } from "./scheduleToday";
export { HandBack, HAND_BACK_DELAY_MS, type HandBackHost } from "../editing/handBack";
export { typedPunctuation, type KeyPress, type TypedReplacement, type PunctuationContext } from "../editing/typedPunctuation";
export { gapToken, gapTokenNeedsBoundary, gapCapture, type GapTrigger, type GapCaret } from "./gapTrigger";
export {
  BW_SHORTCUTS,
  BW_DEFAULT_LETTERS,
  acceleratorLetter,
  toolLetters,
  editorKeyAction,
  type BwShortcut,
  type BwShortcutConfig,
  type EditorKeyAction,
} from "./editorKeys";
export {
  SURFACE_LABEL,
  surfaceFromSetting,
  shownSurface,
  nextSurface,
  surfaceButtonTitle,
  countWords,
  wordStatus,
  type WritingSurface,
} from "./writingSurface";
// The Beat Writer.
