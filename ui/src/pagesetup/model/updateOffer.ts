// What the update banner shows for a verified release notice.

import { isNewerVersion, isRequiredUpdate } from "./releaseVersion";

/** A newer release: its version, where to download it, and whether the running one may still be used. */
export interface UpdateOffer {
  version: string;
  downloadLink: string;
  required: boolean;
}

/**
 * The offer for a notice against the running version, or null when the
 * notice is not newer; an empty download address falls back to the
 * service's download page. There is no installer in place on this platform,
 * so the offer is always a download.
 */
export function updateOfferFor(
  notice: { version: string; downloadUrl: string },
  appVersion: string,
  downloadPage: string,
): UpdateOffer | null {
  if (!isNewerVersion(notice.version, appVersion)) return null;
  const downloadLink = notice.downloadUrl !== "" ? notice.downloadUrl : downloadPage;
  if (downloadLink === "") return null;
  return { version: notice.version, downloadLink, required: isRequiredUpdate(notice.version, appVersion) };
}
