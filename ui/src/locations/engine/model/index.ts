// The Location Engine's pure parts: the list's rows and groups, where each
// location is used, the notebook edits and the sentences.

export * from "./locationRows";
export * from "./locationUses";
export * from "./engineTexts";
export * from "./profileEdits";
export * from "./placeNotes";
