// The project file record: its keys in writer order, the builder, the text
// form and the id check of an opened record.

export * from "./projectKeys";
export * from "./buildProjectFile";
export * from "./projectFileText";
export * from "./checkProjectIds";
export { keepLegacyLists, legacyListsOf, dropLegacyList, legacyListKey } from "./legacySnapshotLists";
