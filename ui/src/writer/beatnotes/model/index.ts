// The beat notes panel's pure parts: which notes belong to the beat, the
// tabs' lists and counts, the list changes, and the gaps in the prose.

export * from "./beatNotes";
export * from "./editorGaps";
export * from "./notesStrip";
