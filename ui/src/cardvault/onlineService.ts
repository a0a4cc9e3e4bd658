// Where the library's requests go when the packs do not answer them: the
// online service, once the application knows its origin and key. Until
// then there is nowhere to go, and no download is ever tried.

import type { LibraryRequestInit } from "./types";

/** The online service: scheme and host (no path), and the application's key. */
export interface OnlineService {
  readonly origin: string;
  readonly appKey: string;
}

/** A request to the online service for a path and query under "/api/". */
export type OnlineFetch = (path: string, init?: LibraryRequestInit) => Promise<Response>;

/** The header that identifies the application to the service. */
export const APP_KEY_HEADER = "x-qr-app-key";

let service: OnlineService | null = null;
let serviceKnown: Promise<void> = Promise.resolve();

/**
 * The page is still finding out its service (reading the settings file):
 * `libraryServiceKnown` waits until the returned function is called, so the
 * packs' launch check does not go to the build's packs for want of an origin.
 */
export function awaitLibraryService(): () => void {
  let settle: () => void = () => undefined;
  serviceKnown = new Promise<void>((resolve) => {
    settle = resolve;
  });
  return settle;
}

/** Settles once the page knows whether it has a service. */
export function libraryServiceKnown(): Promise<void> {
  return serviceKnown;
}

/** The origin alone, or null for anything that is not one (a path, a user part, a query). */
function originOf(text: string): string | null {
  try {
    const url = new URL(text);
    if (url.protocol !== "https:" && url.protocol !== "http:") return null;
    if (url.username || url.password || url.search || url.hash || (url.pathname !== "/" && url.pathname !== "")) return null;
    return url.origin;
  } catch {
    return null;
  }
}

/** Sets (or with null forgets) the online service; an origin that is not one leaves the page offline. */
export function setLibraryService(next: OnlineService | null): void {
  const origin = next ? originOf(next.origin.replace(/\/+$/, "")) : null;
  service = next && origin ? { origin, appKey: next.appKey } : null;
}

function hasHeader(headers: Readonly<Record<string, string>>, name: string): boolean {
  return Object.keys(headers).some((key) => key.toLowerCase() === name);
}

/** The request to the service for this page, or null while no service is known. */
export function onlineFetch(): OnlineFetch | null {
  const s = service;
  if (!s) return null;
  return (path, init) => {
    const url = new URL(`${s.origin}${path}`);
    // The key goes to the service's own origin and nowhere else, whatever the path holds.
    if (url.origin !== s.origin || !path.startsWith("/")) return Promise.reject(new TypeError(`Not a request to the service: ${path}`));
    const headers: Record<string, string> = {
      ...(init?.body !== undefined ? { "content-type": "application/json" } : {}),
      ...init?.headers,
    };
    if (s.appKey !== "" && !hasHeader(headers, APP_KEY_HEADER)) headers[APP_KEY_HEADER] = s.appKey;
    return fetch(url.href, { method: init?.method ?? "GET", body: init?.body, headers, credentials: "include" });
  };
}
