// The words of Save for Collaboration and of the collaborator's-copy card.

export const COLLAB_NAME_KEY = "qm-collab-name";

export const SAVE_COLLAB_TITLE = "Save for Collaboration";
export const SAVE_COLLAB_INTRO = "Your name and notes travel with the file so collaborators know what you changed.";
export const SAVE_COLLAB_NAME = "Your name";
export const SAVE_COLLAB_NAME_PLACEHOLDER = "e.g. Ana";
export const SAVE_COLLAB_NOTES = "Session notes";
export const SAVE_COLLAB_OPTIONAL = "(optional)";
export const SAVE_COLLAB_NOTES_PLACEHOLDER = "e.g. Tightened the harbour chapter and added a question about the letter.";
export const SAVE_COLLAB_INCLUDES = "What the file includes";
export const SAVE_COLLAB_INCLUDES_HINT = "Untick anything your collaborator should not see. Your own project keeps everything.";
export const SAVE_COLLAB_CANCEL = "Cancel";
export const SAVE_COLLAB_SAVE = "Save File…";
export const OWN_FILE_REFUSED =
  "That is your project's own file. Save the copy for your collaborator under another name, so your project stays as it is.";
export const SAVE_COLLAB_BROWSER = "Save for Collaboration is not available in this version yet.";

export const COLLABORATOR_FALLBACK = "Collaborator";
export const STORY_FALLBACK = "My Story";
export const WHO_FALLBACK = "Your collaborator";
export const OWNER_FALLBACK = "your project";

export const COPY_SEPARATE_TEXT =
  "Opening this copy on its own makes a separate project with its own storage and backups. Your project stays exactly as it is.";
export const COPY_CANCEL = "Cancel";
export const COPY_OPEN_SEPARATE = "Open it as a separate copy";
export const COPY_MERGE = "Merge into my project";
export const OWNER_UNREADABLE = "Your project could not be opened, so nothing was changed.";
export const MERGE_NOT_YET = "Merging is not available in this version yet.";

/** The card's title. */
export function copyCardTitle(who: string): string {
  return `This is ${who}'s copy of your project`;
}

/** The card's first paragraph. */
export function copyCardText(ownerName: string, who: string): string {
  return `Your project, ${ownerName}, is on this Mac. Merging brings ${who}'s changes into it, so you choose what to take and keep every draft and its history.`;
}

/** The mark beside the file name while the open project is a collaboration copy. */
export function collabTag(name: string): string {
  return `COLLAB: ${name.toUpperCase()}`;
}
