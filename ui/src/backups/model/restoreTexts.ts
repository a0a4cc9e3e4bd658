// Every text of the Restore Earlier Version dialog, written once.

export const RESTORE_TITLE = "Restore Earlier Version";
export const RECOVERY_TITLE = "This project couldn’t be opened";
export const UNSAVED_PROJECT_NAME = "Unsaved project";
export const RECOVERY_INTRO = "The file couldn’t be read. It may be damaged. These are the copies of it kept automatically on this Mac.";
export const NEW_FILE_LEAD = "Every copy opens as a ";
export const NEW_FILE_WORDS = "new file";
export const NEW_FILE_TAIL = ". The original is never changed or overwritten.";

/** The browse-mode introduction with the rolling spacing and the number of daily days. */
export function browseIntro(spacing: string, days: number): string {
  return `Copies kept automatically on this Mac: the file as you opened it, a copy before any Clear, a rolling set spaced ${spacing} apart, and one a day for the last ${days} days.`;
}

export const COPIES_HEADING = "Copies of this project";
export const NEVER_SAVED_TEXT = "This project hasn't been saved to a file yet, so there are no backups of it. Save it first.";
export const LOOKING_TEXT = "Looking for backups…";
export const NO_COPIES_TEXT = "No backups of this project yet. The first is taken when it is next saved.";
export const OPEN_AS_NEW_LABEL = "Open as new file";
export const LOCAL_ONLY_TEXT =
  "Backups live only on this computer. If you also work on this file on another Mac, a copy here may be older than your latest work.";
export const DAILY_HEADING = "Daily";
export const DAILY_LINE_LEAD = "As it stood before that day's first save · ";
export const ON_THIS_MAC_HEADING = "On this Mac";
export const MANAGE_LABEL = "Manage backups";
export const HIDE_LABEL = "Hide backups";
export const OPEN_NOW_MARK = " · open now";
export const NEWEST_JOIN = " · newest ";
export const PART_JOIN = " · ";
export const REMOVE_LABEL = "Remove";
export const REMOVE_STALE_LABEL = "Remove projects not opened in 90 days";
export const LEAVE_UNTOUCHED_LABEL = "Leave my file untouched";
export const CLOSE_LABEL = "Close";

export const BACKUP_UNREADABLE_MESSAGE = "The backup could not be read.";
export const RESTORE_FAILED_MESSAGE = "Opening the backup failed.";
export const RESTORE_FAILED_LOG = "Opening backup failed:";
export const RECOVERED_PROJECT_NAME = "Recovered project";
export const RESTORED_SUFFIX = " (restored).qlmr";

function counted(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}

/** "1 copy", "3 copies". */
export const copiesText = (n: number) => counted(n, "copy", "copies");
/** "1 project", "3 projects". */
export const projectsText = (n: number) => counted(n, "project", "projects");
/** The armed removal of one project's copies. */
export const removeCountLabel = (count: number) => `Remove ${count}`;
/** The armed removal of the old projects. */
export const removeStaleArmedLabel = (n: number) => `Remove backups of ${projectsText(n)}`;
