// Every sentence the open-project session shows, written once. Texts that
// depend on a name or a size are small functions.

/** The longest project text accepted, in UTF-16 code units (100 MiB). */
export const MAX_PROJECT_TEXT = 104_857_600;

/**
 * The deepest nesting of lists and objects a project may have. The engine
 * reads far deeper than it can write back (saving fails from about 50,000
 * levels), so a deeper file would open and then never save; a real project
 * nests a few dozen levels.
 */
export const MAX_PROJECT_DEPTH = 1_000;

/** The refusal of a file nested deeper than `MAX_PROJECT_DEPTH`. */
export const TOO_DEEP_MESSAGE =
  "This file nests its data more than 1,000 levels deep, deeper than Quillmere can save again, so it was not opened.";

/** The refusal of a text longer than `MAX_PROJECT_TEXT`; the size in MB with one decimal. */
export function tooLargeMessage(length: number): string {
  const mb = (length / 1_048_576).toFixed(1);
  return `This file is too large to open (${mb} MB). Quillmere will not open a project file over 100 MB.`;
}

/** A saved text past this size (90 MiB) is near `MAX_PROJECT_TEXT`, and the writer is told once per file. */
export const LARGE_PROJECT_TEXT = 94_371_840;

/** The warning after a save past `LARGE_PROJECT_TEXT`; the size in MB with one decimal. */
export function largeProjectMessage(length: number): string {
  const mb = (length / 1_048_576).toFixed(1);
  return `This project is now ${mb} MB, close to the 100 MB a project file can be and still open. Photos take most of that room: remove some, or use smaller ones, before adding more.`;
}

export const INVALID_FILE_MESSAGE = "Invalid .qlmr file.";
export const OPEN_FAILED_MESSAGE = "Failed to open file. It may be corrupted or from an incompatible version.";
export const RECENT_UNREADABLE_MESSAGE = "That file couldn't be read. It may be damaged, and no backup was found on this computer.";
export const HANDED_OVER_UNREADABLE_MESSAGE = "That file couldn't be opened. It may be damaged, and no backup was found on this computer.";
/** A document the desktop handed over that is not there (moved, renamed or deleted since). */
export function missingDocumentMessage(path: string): string {
  const name = path.replace(/\/+$/, "").split("/").pop() || path;
  return `“${name}” could not be found. It may have been moved, renamed or deleted.`;
}
export const RECENT_MISSING_MESSAGE = "That file could no longer be found. It may have been moved or deleted.";
export const SAVE_FAILED_MESSAGE = "Save failed.";
/** Save As with material left out, to the project's own file: the copy would replace the full project. */
export const COPY_OVER_OWN_FILE_MESSAGE =
  "That is your project's own file. Save the copy under another name, so your project stays as it is.";

// A refused rename of a project file, by the shell's reason.
export const RENAME_EXISTS_MESSAGE = "A file with that name is already in that folder.";
export const RENAME_OPEN_ELSEWHERE_MESSAGE = "Another copy of Quillmere has this project open. Close it there first.";
export const RENAME_MISSING_MESSAGE = "The file is no longer where it was. Open it from its new place first.";
export const RENAME_BAD_NAME_MESSAGE = "Use a name without a slash or a colon.";
export const RENAME_FAILED_MESSAGE = "The file couldn't be renamed.";

/** Why a record was refused: logged, never shown. */
export const NOT_A_PROJECT = "the file is not a project";
export function notABoard(number: number): string {
  return `board ${number} is not a board`;
}
export function boardWithoutCards(number: number): string {
  return `board ${number} has no list of cards`;
}

export const PROJECT_UPDATED_TITLE = "Project updated.";
export const PROJECT_UPDATED_TEXT =
  "This project was made with an earlier version of Quillmere. It now keeps its history and notes with this file, so a copy of it can never change them. A backup of the original was kept.";
export const OK_LABEL = "OK";

// The save status line.
export const STATUS_FAILED = "Save failed";
export const STATUS_AUTOSAVE_FAILED = "Autosave failed — changes not saved yet";
export const STATUS_SAVING = "Saving…";
export const STATUS_SAVED = "Saved";
export const STATUS_AUTOSAVED = "Autosaved";
export const STATUS_AUTOSAVE_ON = "Autosave on";
export const STATUS_AUTOSAVE_OFF = "Autosave off";

// The question before opening or closing a project with unsaved changes.
export const UNSAVED_TITLE = "Unsaved Changes";
export const UNSAVED_CLOSE_TEXT = "Your project has unsaved changes. Close without saving?";
export const UNSAVED_OPEN_TEXT = "Your project has unsaved changes. Opening a new file will discard them unless you save first.";
// Before the window closes: the file extension is set apart between the two parts.
export const UNSAVED_WINDOW_BEFORE = "Your project has unsaved changes. Save to a ";
export const UNSAVED_WINDOW_AFTER = " file before closing?";
export const UNSAVED_CLOSE_DISCARD = "Close without Saving";
export const UNSAVED_OPEN_DISCARD = "Open without Saving";
export const UNSAVED_CLOSE_SAVE = "Save & Close";
export const UNSAVED_OPEN_SAVE = "Save & Open";
export const CANCEL_LABEL = "Cancel";

// "Already open elsewhere".
export const LOCK_TITLE = "Already open elsewhere";
export function lockText(path: string): string {
  const name = path.replace(/\/+$/, "").split("/").pop() || "This project";
  return `${name} is open in another copy of Quillmere on this Mac. If both copies save it, whichever saves last wins and the other's work is lost.`;
}
export const LOCK_SEPARATE_LABEL = "Work on a separate copy";
export const LOCK_SEPARATE_TEXT =
  "Everything stays on screen. You will be asked where to save this copy, and the original is left to the other one.";
export const LOCK_CLOSE_LABEL = "Close this project";
export const LOCK_CLOSE_TEXT = "Clears the board here and leaves the file to the copy that has it open.";

// The arrival dialog: a file that changed elsewhere.
export const ARRIVAL_WHILE_OPEN_TITLE = "This file changed while you had it open";
export const ARRIVAL_AT_OPEN_TITLE = "This file changed since you last saved it here";
export const ARRIVAL_FILE_NOW = "In the file now";
export const ARRIVAL_OTHER_VERSION = "The other version";
export const ARRIVAL_ARRIVED_VERSION = "The version that arrived";
export const ARRIVAL_KEPT_SAFE = "Kept safe in Backups, never removed";
export const ARRIVAL_YOURS_OPEN = "Yours, open now";
export const ARRIVAL_YOUR_WORK = "Your work in this window";
export const ARRIVAL_YOURS_REPLACES = "Saving it replaces the version in the file; that version stays in Backups.";
export const ARRIVAL_KEEP_MINE = "Keep mine and save";
export const ARRIVAL_MERGE_TITLE = "Bring its changes into yours";
export const ARRIVAL_MERGE_WHILE_OPEN_TEXT =
  "Shows what the other version changed, so you choose what to take. The result is saved as a new file.";
export const ARRIVAL_MERGE_WHILE_OPEN = "Merge it into mine";
export const ARRIVAL_MERGE_AT_OPEN_TEXT =
  "Opens your last save and shows what this file changed, so you choose what to take. The result is saved as a new file.";
export const ARRIVAL_MERGE_AT_OPEN = "Merge into my version";
export const ARRIVAL_WHILE_OPEN_FOOTER =
  "The other version is in File ▸ Auto Backup ▸ Restore Earlier Version as “Before outside change”, whichever you choose.";
export const ARRIVAL_AT_OPEN_FOOTER = "Your last save stays in File ▸ Auto Backup ▸ Restore Earlier Version whichever you choose.";
export const ARRIVAL_KEEP_WORKING = "Keep working in it";
export const ARRIVAL_YOURS_MAC = "Yours, from this Mac";
export const ARRIVAL_LAST_SAVE = "Your last save";
export const ARRIVAL_PROTECTED = "Protected backup, never removed";
export const ARRIVAL_OPEN_AS_NEW = "Open it as a new file";
export const ARRIVAL_NO_COPY = "This Mac has no earlier copy of this file.";
export const ARRIVAL_SAVED_ELSEWHERE = "Saved elsewhere";
export const ARRIVAL_THE_FILE_THAT_ARRIVED = "The file that arrived";
export const THIS_FILE = "This file";

/** The body of the dialog while the file is open. */
export function arrivalWhileOpenText(collaborator: string | null): string {
  const who = collaborator !== null ? `${collaborator}'s collaboration copy was` : "another version was";
  return `While you were working, ${who} saved into this file from another computer, a sync or Finder. Nothing has been saved over it: autosave is paused for this file until you choose.`;
}

/** The body of the dialog at open. */
export function arrivalAtOpenText(collaborator: string | null): string {
  return collaborator !== null
    ? `This is ${collaborator}'s collaboration copy. Nothing of yours has been lost: both versions are below.`
    : "It was saved on another computer, sent back by someone, or replaced in Finder. Nothing of yours has been lost: both versions are below.";
}

/** The heading of the card of the arrived version. */
export function arrivedCardHeading(collaborator: string | null, atOpen: boolean): string {
  if (collaborator !== null) return `${collaborator}'s copy`;
  return atOpen ? ARRIVAL_ARRIVED_VERSION : ARRIVAL_OTHER_VERSION;
}

// The banner while autosave is paused for the open file.
export const PAUSED_TITLE = "Autosave is off for this file.";
export const PAUSED_TEXT =
  "It changed somewhere else, so nothing is saved over it until you have looked. The version it would replace is kept in Backups.";
export const PAUSED_RESUME = "Looks right, start saving";
