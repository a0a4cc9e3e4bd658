// A job planned from a note names the note in its source ("note:<id>", or
// "research:<id>" for a research note), so the schedule can follow the note's
// done state; its title quotes the note.

/** The source of a job planned from a note. */
export function noteJobSource(noteId: string, action: string | null): string {
  return `${action === "research" ? "research:" : "note:"}${noteId}`;
}

/** The note a job was planned from, or null for a job from anywhere else. */
export function noteIdOfJobSource(source: string | null | undefined): string | null {
  return /^(?:research|note):(.+)$/.exec(source ?? "")?.[1] ?? null;
}

/** The job's title: the note's label and the first 120 characters of its text. */
export function noteJobTitle(label: string, text: string): string {
  return `${label}: ${text.trim().slice(0, 120) || "untitled note"}`;
}

/** The kind of job a note's action makes. */
export function noteJobKind(action: string | null): "research" | "housekeeping" {
  return action === "research" ? "research" : "housekeeping";
}
