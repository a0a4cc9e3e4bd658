export { outsideLinkAction, type OutsideLinkAction } from "./outsideLink";
export { isTrustedDownloadUrl, type DownloadTrust } from "./trustedDownload";
export { versionParts, isNewerVersion, isRequiredUpdate } from "./releaseVersion";
export { updateOfferFor, type UpdateOffer } from "./updateOffer";
export { thumbGeometry, scrollForThumbTravel, scrollForTrackClick, wheelPixels, MIN_THUMB, type ScrollFrame } from "./scrollGeometry";
