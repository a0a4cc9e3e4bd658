export { installPageSetup } from "./installPageSetup";
export { DRAG_REGION_ID } from "./dragRegion";
export { startOnlineService, serviceOrigin } from "./onlineService";
export { fetchUpdateOffer, quitAndDownload, type NoticeDeps, type QuitDeps } from "./releaseNotice";
export { INSTALLER_URL, downloadPageOf, downloadTrustOf } from "./downloadSettings";
