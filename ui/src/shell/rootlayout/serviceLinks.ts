// What the root layout's banner and visit report need of the online service:
// its origin, its download page and the browser. No origin is known to the
// page yet, so the report sends nothing and the newer-file banner offers no
// download link; both follow the service once its setting reaches the page.

import { hostOpenUrl } from "../../bridge";

/** The service origin, or null while the page knows none. */
export function serviceOriginOfPage(): string | null {
  return null;
}

/** The service's download page, or "" while no service is known. */
export function downloadPageOfService(): string {
  const origin = serviceOriginOfPage();
  return origin ? `${origin}/download` : "";
}

/** Opens an outside address in the browser; false when the shell could not ask it. */
export const openInBrowser: (url: string) => Promise<boolean> = hostOpenUrl;
