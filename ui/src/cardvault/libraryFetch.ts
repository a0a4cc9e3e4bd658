// The one way the library pages and the board's card cache reach the
// library: requests for paths under "/api/", answered like fetch.

/** A library request's options: GET without a body, or a POST with a JSON text body. */
export interface LibraryRequestInit {
  readonly method?: string;
  readonly body?: string;
}

/**
 * Resolves with the answer as a Response (check `ok`), or rejects with a
 * TypeError when nothing can answer, as fetch does offline.
 */
export type LibraryFetch = (path: string, init?: LibraryRequestInit) => Promise<Response>;

/** Until the content packs answer, nothing does. */
export const libraryFetch: LibraryFetch = async (path) => {
  throw new TypeError(`The card library is not available: ${path}`);
};
