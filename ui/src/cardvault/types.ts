// The shape of a library request, shared by the pages, the local answers and
// the online service.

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
