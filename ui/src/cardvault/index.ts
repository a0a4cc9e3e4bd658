export { libraryFetch, libraryRequest, serveFromVault, refreshAndSyncOnLaunch, clearVault, forgetCachedCatalogue } from "./pageVault";
export { awaitLibraryService, setLibraryService, type OnlineService } from "./onlineService";
export { isPurpleHex, NO_PURPLE_LENS, jsonResponse, jsonDataResponse } from "./responses";
export type { LibraryFetch, LibraryRequestInit } from "./types";
export type { LibraryJsonRequest } from "./libraryFetch";
export { DEPTH_BANDS, LENS_FAMILIES } from "./answers/tables";
