// The starting structures of a new project: the catalogue, the boards built
// from a starter, and where the starters find their structure sheets.

export * from "./model";
export { findStructureSheet } from "./sheetSource";
export { startNewProject, type NewProjectTarget } from "./startNewProject";
