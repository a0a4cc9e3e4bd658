// The writing record's pure parts: the chain, the summary, the session
// tracker, the mirror's adoption rule, the development counter, the demo
// record, the view's figures and texts.

export {
  CHAIN_FIRST_VALUE,
  appendRecordEntry,
  entriesOf,
  newWritingRecord,
  recordEntryText,
  sha256Hex,
  verifyWritingRecord,
  type RecordEntry,
  type RecordEntryType,
  type RecordVerdict,
  type WritingRecord,
} from "./writingRecord";
export { localDayIso } from "./localDayIso";
export {
  summariseWritingRecord,
  LARGE_PASTE_CHARS,
  FAST_INPUT_KEYS,
  FAST_INPUT_SEC,
  type RecordSummary,
  type SessionRow,
  type OffPeriod,
} from "./summariseWritingRecord";
export { WritingSessionTracker, cadenceBucket, CADENCE_BOUNDS, PAUSE_MS, type SessionPayload, type WritingSurface } from "./sessionTracker";
export { adoptionStep, mirrorExtends, type AdoptionStep } from "./adoptMirror";
export { DevCounter, DEV_PERIOD_SEC, progressRises, progressTotals, type DevKind, type ProgressTotals } from "./devCounter";
export { demoWritingRecord, type DemoRecord } from "./demoRecord";
export {
  calendarWeeks,
  formatDuration,
  frameDelay,
  growthFrames,
  pastedShare,
  wordsByDay,
  CALENDAR_MAX_DAYS,
  type CalendarCell,
} from "./recordFigures";
