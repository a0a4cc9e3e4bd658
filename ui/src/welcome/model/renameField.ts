// The rules of the name field that renames a recent project in place.

/** The longest name the field takes. */
export const RENAME_MAX_LENGTH = 120;
export const RENAME_HINT = "Enter renames the file. Esc keeps the old name.";
export const RENAME_FIELD_LABEL = "New name for the project";

/** What the field does with its text when the writer commits it. */
export type RenameStep = { kind: "close" } | { kind: "rename"; name: string };

/** The field's input as it may hold it: cut to `RENAME_MAX_LENGTH` characters (never through a surrogate pair). */
export function renameInput(text: string): string {
  const chars = Array.from(text);
  return chars.length <= RENAME_MAX_LENGTH ? text : chars.slice(0, RENAME_MAX_LENGTH).join("");
}

/** A name that is empty after trimming, or the one the file already has, closes the field without renaming. */
export function renameStep(text: string, current: string): RenameStep {
  const name = text.trim();
  if (name === "" || name === current) return { kind: "close" };
  return { kind: "rename", name };
}
