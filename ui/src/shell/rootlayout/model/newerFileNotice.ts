// The notice for a project file saved by a newer version: what the
// "qm-newer-file" event carries, and the sentence the banner shows.

/** The banner's state: the version that saved the file, when the file says. */
export interface NewerFileNotice {
  savedBy: string | null;
}

/** The notice an event detail asks for, or null when it clears the banner. */
export function newerFileNoticeOf(detail: unknown): NewerFileNotice | null {
  if (typeof detail !== "object" || detail === null) return null;
  const savedBy = (detail as { savedBy?: unknown }).savedBy;
  return { savedBy: typeof savedBy === "string" && savedBy.trim() !== "" ? savedBy : null };
}

/** The banner's first sentence, naming the saving version when it is known. */
export function newerFileHeadline(notice: NewerFileNotice): string {
  return `This project was saved by a newer Quillmere${notice.savedBy ? ` (${notice.savedBy})` : ""}.`;
}
