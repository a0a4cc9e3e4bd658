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

let service: OnlineService | null = null;

/** Sets (or with null forgets) the online service. */
export function setLibraryService(next: OnlineService | null): void {
  service = next && next.origin !== "" ? { origin: next.origin.replace(/\/+$/, ""), appKey: next.appKey } : null;
}

/** The request to the service for this page, or null while no service is known. */
export function onlineFetch(): OnlineFetch | null {
  const s = service;
  if (!s) return null;
  return (path, init) =>
    fetch(`${s.origin}${path}`, {
      method: init?.method ?? "GET",
      body: init?.body,
      headers: { ...(init?.body !== undefined ? { "content-type": "application/json" } : {}), "x-qr-app-key": s.appKey },
      credentials: "include",
    });
}
