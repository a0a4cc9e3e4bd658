// The planner's exports: the board's plan in the Export dialog's formats, the
// Story Bible and the Scrivener package, and the menu's requests for them.

export * from "./model";
export {
  toggleExportDialog,
  requestStoryBible,
  requestScrivenerExport,
  onExportDialogToggle,
  onStoryBibleRequest,
  onScrivenerRequest,
  closeExportDialog,
  onExportDialogClose,
} from "./exportRequests";
export { EXPORT_FORMATS, exportName, runBoardExport, type BoardExportInput, type ExportFormat, type ExportFormatRow } from "./boardExports";
export { generateStoryBible, type BibleFormat } from "./storyBibleExport";
export {
  exportScrivenerProject,
  scrivenerErrorText,
  SCRIVENER_ERROR_TITLE,
  type ScrivenerOutcome,
  type ScrivenerSource,
} from "./scrivenerExport";
