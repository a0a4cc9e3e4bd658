// The Writing Record's texts, written once.

export const RECORD_TITLE = "Writing Record";
export const RECORD_SUBTITLE =
  "A continuous, on-device, tamper-evident record of how this project was written and developed. Opt-in and private. The record travels inside the .qlmr file.";

export const INVITE_HEADING = "Show how you wrote it.";
export const INVITE_TEXT =
  "Turn on the Writing Record to keep a private, on-device log of how this project is written and developed: writing days, active time, keystrokes vs. pastes, and development activity. Your writing and this record never leave your machine, and the record is saved inside your .qlmr so it follows the project. It is tamper-evident: any later edit to the log shows up, unless every later entry is rebuilt too.";
export const START_TRACKING = "Start tracking this project";
export const VIEW_DEMO = "View demo";

export const DEMO_BADGE = "Example data";
export const DEMO_NOTE =
  "This is a demonstration Writing Record with sample data, not your project. Turn tracking on to start building your own.";
export const EXIT_DEMO = "Exit demo";
export const TURN_IT_ON = "Turn it on";
export const BADGE_ON = "Tracking on";
export const BADGE_OFF = "Tracking paused";
export const NOTE_ON = "Every writing and development session is being recorded on this device.";
export const NOTE_OFF = "Tracking is off. Any writing done now is not recorded and will show as a gap in the record.";
export const PAUSE_TRACKING = "Pause tracking";
export const RESUME_TRACKING = "Resume tracking";
export const STOP_QUESTION = "Stop tracking?";
export const STOP_DETAIL = "Work done while off is not recorded and appears as a gap.";
export const STOP_TRACKING = "Stop tracking";
export const KEEP_TRACKING = "Keep tracking";

export const INTEGRITY_TITLE = "Record integrity";
export const INTEGRITY_SUB = "SHA-256 hash chain · on-device";
export const BROKEN_HEAD = "Chain broken: record was altered";
export const brokenText = (at: number) => `Tampering detected at entry #${at}. The record can no longer be trusted end to end.`;
export const INTACT_HEAD = "Verified: chain intact";
export const intactText = (n: number) =>
  `${n} linked entries, unbroken from the first. Changing, removing or backdating an entry breaks this chain, unless every later entry is rebuilt too.`;
export const EMPTY_HEAD = "No entries yet";
export const EMPTY_TEXT = "Start writing with tracking on to build the record.";

export const PROVENANCE_TITLE = "Provenance of development";
export const PROVENANCE_SUB = "what was built, not just typed";

export const CALENDAR_TITLE = "Writing days";
export const CALENDAR_SUB = "darker = more words that day";
export const TIMELAPSE_TITLE = "Composition time-lapse";
export const TIMELAPSE_SUB = "word counts only · never your text";
export const TIMELAPSE_EMPTY = "Write across more than one day with tracking on, and your manuscript’s growth will replay here.";
export const GAPS_TITLE = "Gaps & flags";
export const GAPS_SUB = "shown openly, not hidden";
export const offPeriodText = (from: string, to: string | null) =>
  `Tracking was off from ${from} to ${to ?? "(still off)"}. Work done in this window is not recorded.`;
export const LOG_TITLE = "Session log";
export const LOG_SUB = "most recent first";
export const LOG_EMPTY = "No writing sessions recorded yet.";
export const LOG_COLUMNS = ["Date", "Active", "Keystrokes", "Net words", "Pastes"] as const;

export const EXPLAINER_KICKER = "Writing Record";
export const EXPLAINER_TEXT =
  "As you write and develop this project, the Writing Record keeps a private, on-device log of how it came together: the days you wrote, active time, typing versus pasting, and development activity. It builds a picture of real human authorship that you can show if anyone ever questions whether the work is yours.";
export const EXPLAINER_RECORDS = "What it records";
export const EXPLAINER_YES = [
  "Writing days, active time, and development time",
  "Keystroke and paste counts, and rough typing cadence",
] as const;
export const EXPLAINER_NO = "Never your actual text, and never per-character timing";
export const EXPLAINER_BOX_TITLE = "Private and tamper-evident";
export const EXPLAINER_BOX_TEXT =
  "Your writing and this record never leave your machine, and the record is saved inside your project file so it travels with it. It is protected by a hash chain: any later edit, deletion, or backdate to the log shows up, unless every later entry is rebuilt too. It is an honest record, not an unbreakable seal.";
export const GOT_IT = "Got it";
