export { listen } from "./transport";
export {
  hostSetMenuState,
  hostSetWindowTheme,
  hostSetAppZoom,
  hostEnforceMinWidth,
  type MenuStateCommand,
  type MenuStateCommands,
} from "./shellState";
export {
  hostGetShortcuts,
  hostLaunchDocuments,
  hostBookPdfStart,
  hostBookPdfTakeHtml,
  hostEncodeWebp,
  type EncodedWebp,
} from "./shellQueries";
export { hostSaveShortcuts, hostResetShortcuts, hostHoldMenuKeys } from "./shortcuts";
export { IS_DESKTOP, APP_VERSION } from "./desktop";
export { postSoon } from "./postAhead";
export { errorText } from "./platform";
export {
  PROJECT_FILTER,
  hostPickCompareFile,
  hostPickSavePath,
  hostPickPdfPath,
  hostPickFolder,
  type FileFilter,
  type PickedPath,
} from "./dialogs";
export {
  hostOpenFile,
  hostReadFileAtPath,
  hostSaveFile,
  hostWriteToPath,
  hostOpenDocxFile,
  hostOpenDocxWithin,
  hostOpenScrivenerFile,
  hostOpenScriptFile,
  hostOpenTextWithin,
  hostSaveTextFile,
  hostSaveBinaryFile,
  hostPathExists,
  hostFileModifiedMs,
  hostFileSizeBytes,
  hostSameFile,
  hostExportHtmlAndPrint,
  PRINT_EXPORT_FILE,
  type OpenedFile,
  type CheckedText,
  type NamedText,
  type NamedBytes,
  type CheckedBytes,
  type SavedFile,
} from "./files";
export { saveToDownloads, type DownloadData } from "./downloads";
export {
  hostPickScrivPath,
  hostReadScrivPackage,
  hostWriteScrivPackage,
  NO_SCRIVX_MESSAGE,
  MAX_SCRIVX_BYTES,
  MAX_SCRIV_TEXT_BYTES,
  ScrivTooLargeError,
  type ScrivPackage,
  type PackageFile,
} from "./scrivener";
export { hostReadJson, hostWriteJson, hostWriteJsonText, hostRemoveFile, hostDataFileExists } from "./appData";
export {
  HOST_CLOSE_REQUESTED,
  HOST_DOCUMENTS_HANDED_OVER,
  hostListenClose,
  hostDestroyMainWindow,
  hostTakeHandedOver,
} from "./desktopSession";
export { openGuideWindow, hostOpenDashboard, raiseMainWindow, fitDashboardWidth, emitTo, setAlwaysOnTop } from "./windows";
export { hostStartWindowDrag, hostOpenUrl, hostCloseMainWindow } from "./pageWindow";
export { verifyReleaseNotice, type ReleaseNotice, type SignedNotice } from "./releaseNotice";
export {
  hostProjectLockAcquire,
  hostProjectLockRefresh,
  hostProjectLockRelease,
  hostRenameProjectFile,
  hostRevealProjectFile,
  type LockState,
  type RenameOutcome,
} from "./projectFiles";
export { FILE_MARKS_FILE, contentMark, readFileMarks, recordFileMark, noteDiskStamp, diskChangedSinceStamp } from "./fileMarks";
export {
  hostRotateQlmrBackup,
  hostProtectBackup,
  hostListBackups,
  hostBackupsSummary,
  hostDeleteProjectBackups,
  backupDisplayName,
  backupRowIsProject,
  backupStemOf,
  backupGroupOf,
  type BackupEntry,
  type ProjectBackups,
  type RotateOptions,
} from "./backups";
export {
  hostVaultStatus,
  hostVaultSync,
  hostNamesStatus,
  hostNamesSync,
  hostVaultClear,
  hostNamesClear,
  hostVaultGetCatalogue,
  hostVaultGetTechniques,
  hostVaultGetPsych,
  hostNamesGetCatalogue,
  type VaultStatus,
  type PackUpload,
} from "./contentPacks";
