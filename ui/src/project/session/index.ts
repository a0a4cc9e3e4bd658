// The open project's session: loading, saving, autosave, change-on-disk
// detection, the lock, the recent files, and the views that show them.

export * from "./contract";
export * from "./model/sessionTexts";
export { parseProjectText, projectShapeProblem, type ParsedProject } from "./model/parseProjectText";
export { upgradeProject, upgradeBoard, upgradeQuickNote, type UpgradeOptions, type UpgradedProject } from "./model/upgradeProject";
export { localiseProjectRefs, switchBoardRefs, anchorBoardlessArc, isBoardlessArc } from "./model/localiseProjectRefs";
export { handBackValues, liftBoardViews, normaliseRefPhotos, normaliseWritingFont, type WritingFontDefaults } from "./model/handBackValues";
export { ProjectOwners, type ProjectKeyOwner, type HandBackContext } from "./model/projectOwners";
export { projectSummary, noteWords, orphanPlaceholderSlot, type RecentSummary, type RecentBook } from "./model/projectSummary";
export {
  RECENT_FILES_FILE,
  RECENT_FILES_LIMIT,
  RecentFiles,
  normaliseRecentFiles,
  rememberedList,
  recentMenuEntries,
  type RecentFileEntry,
  type RecentMenuEntry,
  type RecentFilesHost,
} from "./model/recentFiles";
export { saveStatusLine, clockTime, STATUS_FLASH_MS, type StatusFlash, type StatusLine } from "./model/saveStatusLine";
export { suggestedProjectName, suggestedFileName } from "./model/saveAsName";
export { formatSize, formatSavedTime, savedLine } from "./model/arrivalFormat";
export { fileUrlToPath, firstLaunchDocument } from "./model/launchDocuments";
export {
  DEFAULT_AUTOSAVE,
  LATER_HOOKS,
  PAGE_CLOCK,
  type SessionAutosave,
  type SessionBridge,
  type SessionClock,
  type SessionDeps,
  type SessionHooks,
  type SessionNamespaces,
  type SessionSettings,
} from "./model/sessionDeps";
export {
  createProjectSession,
  blankProjectBoard,
  PROJECT_CLOSED_KEY,
  type ProjectSessionApi,
  type LoadOptions,
  type LoadOutcome,
  type ExportProse,
} from "./model/createProjectSession";
export { projectSession, pageSessionDeps } from "./pageSession";
export { bindFileMenuEvents, FILE_MENU_EVENTS } from "./bindFileMenuEvents";
