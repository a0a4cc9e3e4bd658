// Spelling's pure parts: languages, word tokens, suggestion order, the custom
// word list's rules and the page's caches of verdicts and paragraph words.

export * from "./language";
export * from "./wordTokens";
export * from "./suggestionOrder";
export * from "./customWords";
export * from "./verdictCache";
export * from "./paragraphWords";
