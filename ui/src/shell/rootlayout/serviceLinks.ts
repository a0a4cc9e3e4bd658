// What the root layout's banner and visit report need of the online service:
// its origin (from the settings file, through the page set-up), its
// download page and the browser. With no service set, the report sends
// nothing and the newer-file banner offers no download link.

import { hostOpenUrl } from "../../bridge";
import { downloadPageOf, serviceOrigin } from "../../pagesetup";
import { subscribeSettings } from "../../settings";

/** The service origin, or null while none is set. */
export function serviceOriginOfPage(): string | null {
  return serviceOrigin() || null;
}

/** The service's download page, or "" while no service is set. */
export function downloadPageOfService(): string {
  return downloadPageOf(serviceOrigin());
}

/** Calls back whenever the settings change, so a service named a moment after launch is still told the first page. */
export const onServiceChange: (listener: () => void) => () => void = subscribeSettings;

/** Opens an outside address in the browser; false when the shell could not ask it. */
export const openInBrowser: (url: string) => Promise<boolean> = hostOpenUrl;
