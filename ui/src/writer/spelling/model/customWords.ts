// The writer's own words: one list for every project, kept in the data folder
// and mirrored in browser storage.

/** The data-folder file holding the list (a JSON array of strings). */
export const CUSTOM_WORDS_FILE = "custom-words.json";
/** The browser-storage key mirroring it. */
export const CUSTOM_WORDS_KEY = "sc_custom_words";

/** How a word is kept: lower-cased and trimmed. */
export function customWordKey(word: string): string {
  return word.trim().toLowerCase();
}

/** The union of stored lists, in order of first appearance; entries that are not non-empty strings are dropped. */
export function mergeCustomWords(...lists: unknown[]): string[] {
  const seen = new Set<string>();
  for (const list of lists) {
    if (!Array.isArray(list)) continue;
    for (const entry of list) {
      if (typeof entry !== "string") continue;
      const word = customWordKey(entry);
      if (word) seen.add(word);
    }
  }
  return [...seen];
}
