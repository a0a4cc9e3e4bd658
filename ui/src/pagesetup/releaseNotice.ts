// The release notice, asked once per page load: GET "/api/version" on the
// service origin (an absolute address, so it never passes the library's
// routing and carries no application key), checked by the shell, turned
// into an offer. Every failure on the way means no offer and no message.

import { APP_VERSION, hostCloseMainWindow, hostOpenUrl, verifyReleaseNotice, type ReleaseNotice, type SignedNotice } from "../bridge";
import { isTrustedDownloadUrl } from "./model/trustedDownload";
import { updateOfferFor, type UpdateOffer } from "./model/updateOffer";
import { downloadPageOf, downloadTrustOf } from "./downloadSettings";

/** What fetching and checking a notice needs; tests hand in their own. */
export interface NoticeDeps {
  fetch: (url: string) => Promise<Response>;
  verify: (notice: SignedNotice) => Promise<ReleaseNotice | null>;
  appVersion: string;
}

const PAGE_DEPS: NoticeDeps = {
  fetch: (url) => fetch(url, { credentials: "omit", cache: "no-store" }),
  verify: verifyReleaseNotice,
  appVersion: APP_VERSION,
};

function signedNoticeOf(reply: unknown): SignedNotice | null {
  if (!reply || typeof reply !== "object") return null;
  const notice = (reply as { notice?: unknown }).notice;
  if (!notice || typeof notice !== "object") return null;
  const { payload, sig } = notice as Record<string, unknown>;
  return typeof payload === "string" && typeof sig === "string" ? { payload, sig } : null;
}

/** The offer of the service at `origin`, or null (offline, no notice, a refused signature, not newer, any failure). */
export async function fetchUpdateOffer(origin: string, deps: NoticeDeps = PAGE_DEPS): Promise<UpdateOffer | null> {
  if (origin === "") return null;
  try {
    const res = await deps.fetch(`${origin}/api/version`);
    if (!res.ok) return null;
    const signed = signedNoticeOf(await res.json());
    if (!signed) return null;
    const notice = await deps.verify(signed);
    if (!notice) return null;
    return updateOfferFor(notice, deps.appVersion, downloadPageOf(origin));
  } catch {
    return null;
  }
}

/** What "Quit & download" needs; tests hand in their own. */
export interface QuitDeps {
  openUrl: (url: string) => Promise<boolean>;
  closeMain: () => Promise<unknown>;
  wait: (ms: number) => Promise<void>;
}

/** The shell's own opener and close operation. */
export const PAGE_QUIT_DEPS: QuitDeps = {
  openUrl: hostOpenUrl,
  closeMain: hostCloseMainWindow,
  wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
};

/** Time for the browser to come up before the window goes. */
const CLOSE_AFTER_MS = 600;

/**
 * Opens the offer's link when it is trusted, else the service's download
 * page, then closes the main window through its close request (which asks
 * about unsaved work). Nothing closes when the browser could not be asked.
 */
export async function quitAndDownload(offer: UpdateOffer, origin: string, deps: QuitDeps = PAGE_QUIT_DEPS): Promise<boolean> {
  const link = isTrustedDownloadUrl(offer.downloadLink, downloadTrustOf(origin)) ? offer.downloadLink : downloadPageOf(origin);
  if (link === "" || !(await deps.openUrl(link))) {
    console.error("[UpdateBanner] could not open the download link:", link);
    return false;
  }
  await deps.wait(CLOSE_AFTER_MS);
  await deps.closeMain();
  return true;
}
