// Where the writer downloads a newer release: the service's download page,
// and the installer's direct address when the build names one (this build
// does not, so only the service's own domain is trusted).

import type { DownloadTrust } from "./model/trustedDownload";

/** The installer's direct download address, a setting of the build ("" for none). */
export const INSTALLER_URL = "";

/** The service's download page for its origin ("" while offline). */
export function downloadPageOf(origin: string): string {
  return origin === "" ? "" : `${origin}/download`;
}

/** What a download address is checked against, for the service at `origin`. */
export function downloadTrustOf(origin: string): DownloadTrust {
  let serviceDomain = "";
  try {
    serviceDomain = origin === "" ? "" : new URL(origin).hostname;
  } catch {
    // An unreadable origin trusts no domain.
  }
  return { serviceDomain, installerUrl: INSTALLER_URL };
}
