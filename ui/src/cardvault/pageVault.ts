// This page's pack loader and the requests built on it. Every window loads
// its own page, so each has one of these; the shell's store is shared.

import { fetchBundledPack } from "./bundledPacks";
import { createLibraryFetch, jsonRequestOver } from "./libraryFetch";
import { VaultLoader } from "./loader";
import { libraryServiceKnown, onlineFetch } from "./onlineService";
import { createServeFromVault } from "./serveFromVault";

const pageVault = new VaultLoader({ online: onlineFetch, bundled: fetchBundledPack, nowMs: () => Date.now() });

/** Answers a library request from the packs, or null to send it on. */
export const serveFromVault = createServeFromVault(pageVault);

/** The library request of the pages. */
export const libraryFetch = createLibraryFetch(serveFromVault, onlineFetch);

/** The card cache's requester (`pageCardCache.setRequester`). */
export const libraryRequest = jsonRequestOver(libraryFetch);

let launchCheck: Promise<void> | null = null;

/** The launch check of the packs: runs once per page load however often it is called, once the service is known. */
export function refreshAndSyncOnLaunch(): Promise<void> {
  launchCheck ??= libraryServiceKnown().then(() => pageVault.refreshAndSyncOnLaunch());
  return launchCheck;
}

/** Removes both packs from the shell and forgets what the page kept of them. */
export function clearVault(): Promise<void> {
  return pageVault.clearVault();
}

/** Forgets the cached catalogue so that the next use loads it again. */
export function forgetCachedCatalogue(): void {
  pageVault.forgetCachedCatalogue();
}
