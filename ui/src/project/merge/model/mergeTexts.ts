// The sentences of reading a collaborator's copy and the pieces its change
// labels are made of, written once.

export const READING_FILE = "Reading file...";
export const NOT_A_COLLAB_COPY =
  'This file was not saved using "Save for Collaboration". Ask the collaborator to re-save using that option.';
export const COULD_NOT_READ = "Could not read file.";
/** The shape reason of a text that does not parse. */
export const UNREADABLE_REASON = "the file could not be read";
export const CHANGED_SINCE_SENT = "You have changed it since you sent the file";

/** The refusal of a copy over the size a project may be; the size in MB with one decimal. */
export function tooLargeToMerge(length: number): string {
  return `That file is too large to merge (${(length / 1_048_576).toFixed(1)} MB).`;
}

/** The refusal of a copy that is not shaped as a project. */
export function couldNotMerge(reason: string): string {
  return `That file could not be merged: ${reason}.`;
}

/** "1 scene" or "3 scenes"; `plural` when the word does not just take an "s". */
export function counted(n: number, one: string, plural = `${one}s`): string {
  return `${n} ${n === 1 ? one : plural}`;
}

/** The text cut at `max` characters, with "…" when it was longer. */
export function cut(text: string, max: number): string {
  return text.length > max ? `${text.slice(0, max)}…` : text;
}

/** The first `max` names joined by ", ", then ", and N more". */
export function nameList(names: readonly string[], max = 12): string {
  const head = names.slice(0, max).join(", ");
  return names.length > max ? `${head}, and ${names.length - max} more` : head;
}

/** The tier labels the change list shows. */
export const TIER_LABEL: Readonly<Record<string, string>> = {
  protagonist: "Protagonist",
  main: "Main",
  secondary: "Secondary",
  extras: "Extras",
};
export const AUTOMATIC_TIER = "Automatic, from scenes";
