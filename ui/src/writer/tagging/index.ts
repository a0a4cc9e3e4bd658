// Tagging prose: the kinds a phrase can be tagged as and the records a tag
// makes (model/), what the planner hands an editor for it, and the popover
// (view/).

export * from "./model";
export { boardTagHost, type BoardTagging } from "./characterTagging";
