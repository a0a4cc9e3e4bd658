// Scene Context beside the prose: model/ the scene's purpose, its
// characters' entries and how they see each other, as pure data; view/ the
// panel the Beat Writer and the Manuscript show.

export * from "./model";
