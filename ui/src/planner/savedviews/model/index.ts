// Saved views as pure data: the record, the operations, the chord, the stored form.

export * from "./savedView";
export * from "./trackLayout";
export * from "./viewOperations";
export * from "./viewChord";
export * from "./viewStorage";
