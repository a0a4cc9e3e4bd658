// Which download addresses the release notice may send the writer to.

/** The service's domain and the installer's direct address ("" when there is none). */
export interface DownloadTrust {
  serviceDomain: string;
  installerUrl: string;
}

function hostOf(text: string): string | null {
  try {
    return new URL(text).hostname;
  } catch {
    return null;
  }
}

/**
 * True for an "https:" URL whose host is the service's domain, a sub-domain
 * of it (a host ending in "." and the domain, so "evilservice.com" is not
 * trusted for "service.com"), or the host of the installer's address.
 */
export function isTrustedDownloadUrl(value: unknown, trust: DownloadTrust): boolean {
  if (typeof value !== "string") return false;
  let url: URL;
  try {
    url = new URL(value);
  } catch {
    return false;
  }
  if (url.protocol !== "https:") return false;
  const host = url.hostname;
  const domain = trust.serviceDomain.toLowerCase();
  if (domain !== "" && (host === domain || host.endsWith(`.${domain}`))) return true;
  const installerHost = trust.installerUrl === "" ? null : hostOf(trust.installerUrl);
  return installerHost !== null && installerHost !== "" && host === installerHost;
}
