// Spell checking: the page's service over the worker that holds the
// dictionaries, and the pure parts the editors paint from.

export * from "./model";
export { SpellService, type Misspellings, type SpellPort, type SpellServiceDeps } from "./spellService";
export { pageSpelling } from "./pageSpelling";
export * from "./underline";
