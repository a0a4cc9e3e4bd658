// Beat notes in the Beat Writer: which of the board's notes belong to the
// beat, the tabs' lists, and the gaps written from their notes.

export * from "./model";
