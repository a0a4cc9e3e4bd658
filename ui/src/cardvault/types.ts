// The shape of a library request, shared by the pages, the local answers and
// the online service.

/** A library request's options: GET without a body, or a POST with a JSON text body; the caller's own headers go along. */
export interface LibraryRequestInit {
  readonly method?: string;
  readonly body?: string;
  readonly headers?: Readonly<Record<string, string>>;
}

/**
 * Resolves with the answer as a Response (check `ok`): while no service is
 * known, what the packs leave is answered 503 with a JSON reason, and no
 * request leaves the computer. Rejects only when the network fails.
 */
export type LibraryFetch = (path: string, init?: LibraryRequestInit) => Promise<Response>;
