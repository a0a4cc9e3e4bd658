// The story objects as the Beat Writer and the Manuscript reach them.

export * from "./model";
