// The writer: its prose record (model/), drafts and takes, the Manuscript
// view and the Beat Writer.

export * from "./model";

// Drafts, takes and beat versions; the Manuscript view.
export * from "./versions";
export * from "./manuscript";
