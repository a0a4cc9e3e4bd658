// The two spelling languages and the dictionary each loads.

export type SpellLang = "en-GB" | "en-US";
export type DictionaryName = "en_GB" | "en_US";

/** The dictionary of a language setting; British when the setting is anything else (unreadable, absent). */
export function dictionaryName(lang: unknown): DictionaryName {
  return lang === "en-US" ? "en_US" : "en_GB";
}

/** The affix and word-list files of a dictionary, as the interface serves them. */
export function dictionaryUrls(name: DictionaryName): { aff: string; dic: string } {
  return { aff: `/dictionaries/${name}.aff`, dic: `/dictionaries/${name}.dic` };
}
