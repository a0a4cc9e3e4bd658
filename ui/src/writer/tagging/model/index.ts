// Tagging prose: the kinds a phrase can be tagged as, the records a tag
// makes, and the marker spans in a live editor.

export * from "./vocabularies";
export * from "./markerDom";
export * from "./tagTargets";
export * from "./tagHost";
export * from "./objectChoices";
