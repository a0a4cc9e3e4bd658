// The one way the library pages and the board's card cache reach the
// library: requests for paths under "/api/", answered like fetch. The packs
// on this computer answer first; what they leave goes to the online service
// when the application knows one; otherwise the answer is 503 "offline",
// made here, and pages show their failure states.

import type { OnlineFetch } from "./onlineService";
import type { ServeFromVault } from "./serveFromVault";
import type { LibraryFetch, LibraryRequestInit } from "./types";

/** What a request the packs leave gets while the application knows no service. */
export function offlineAnswer(): Response {
  return new Response(JSON.stringify({ error: "The card library is not available right now.", reason: "offline" }), {
    status: 503,
    headers: { "content-type": "application/json" },
  });
}

/** The library request over a local router and the online service's request. */
export function createLibraryFetch(serve: ServeFromVault, online: () => OnlineFetch | null): LibraryFetch {
  return async (path: string, init?: LibraryRequestInit) => {
    if (!path.startsWith("/api/")) throw new TypeError(`Not a library request: ${path}`);
    const local = await serve(path, init);
    if (local) return local;
    const service = online();
    if (!service) return offlineAnswer();
    return service(path, init);
  };
}

/** What the card cache asks with: a JSON body for a POST, the parsed answer back (null for a failed one). */
export type LibraryJsonRequest = (path: string, init?: { method: "POST"; body: unknown }) => Promise<unknown>;

/** The card cache's requester over a library request; a request nothing answers rejects, as the cache expects. */
export function jsonRequestOver(request: LibraryFetch): LibraryJsonRequest {
  return async (path, init) => {
    const res = await request(path, init ? { method: init.method, body: JSON.stringify(init.body) } : undefined);
    return res.ok ? res.json() : null;
  };
}
