// The Character Engine's pure parts: the entry lists described once, their
// views, links, dates and edits, the cast list with its tiers, the notes and
// filters beside the entries, and the panel's counted sentences.

export * from "./entryKinds";
export * from "./entryOrder";
export * from "./entryLinks";
export * from "./entryDates";
export * from "./entryEdits";
export * from "./castRows";
export * from "./engineLists";
export * from "./engineTexts";
export * from "./engineScenes";
