// The panel's sentences that carry counts or names: the removal question,
// the scene-count and link titles, and what a failed photo upload says.

export interface AttachedCounts {
  motivations: number;
  facts: number;
  backstory: number;
}

const counted = (n: number, one: string, many: string) => (n === 0 ? "" : ` ${n} ${n === 1 ? one : many},`);

/** The body of the removal question, naming the counts that are not zero. */
export function removalSentence(c: AttachedCounts): string {
  return (
    "This will permanently remove the character and all attached data:" +
    counted(c.motivations, "motivation entry", "motivation entries") +
    counted(c.facts, "fact", "facts") +
    counted(c.backstory, "backstory entry", "backstory entries") +
    " notes, photo, scene links, their relationships on the Character Map and links in the CMM, and any references in PP/SQ/KN items, on every board. This cannot be undone."
  );
}

/** The scene count's title, or null at 0 (the count is hidden then). */
export function sceneCountTitle(n: number): string | null {
  if (n <= 0) return null;
  return n === 1 ? "In 1 scene" : `In ${n} scenes`;
}

export function linkedTitle(n: number): string {
  return n === 1 ? "Linked to 1 scene" : `Linked to ${n} scenes`;
}

/** The refusal of a rename onto another character's name. */
export function renameClashText(name: string): string {
  return `There is already a character called “${name}”. Choose another name.`;
}

/** The rename hint under the name. */
export function nameHint(editing: boolean, hasPhoto: boolean): string {
  if (editing) return "Enter to save, Esc to cancel";
  return hasPhoto ? "Tap photo to replace · ✕ to remove · Click name to rename" : "Tap photo to add · Click name to rename";
}
