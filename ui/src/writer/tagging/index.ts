// Tagging prose: the kinds a phrase can be tagged as and the records a tag
// makes (model/), what the characters supply to an editor's request, and the
// popover (view/).

export * from "./model";
export { characterTagging } from "./characterTagging";
