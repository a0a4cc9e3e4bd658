// How the library's views ask for their data: one fetch-like request for
// paths under "/api/" (the content packs answer it), given through context
// so tests hand in their own, and a hook that follows one answer.

import { createContext, useCallback, useContext, useEffect, useState, type ReactNode } from "react";
import { libraryFetch, type LibraryFetch, type LibraryRequestInit } from "../../../cardvault";

const LibraryFetchContext = createContext<LibraryFetch>(libraryFetch);

/** Props of `LibraryFetchProvider`. */
export interface LibraryFetchProviderProps {
  fetch: LibraryFetch;
  children: ReactNode;
}

/** Gives the views below another request (tests, the pages' previews). */
export function LibraryFetchProvider({ fetch, children }: LibraryFetchProviderProps) {
  return <LibraryFetchContext.Provider value={fetch}>{children}</LibraryFetchContext.Provider>;
}

/** The request the library's views use. */
export function useLibraryFetch(): LibraryFetch {
  return useContext(LibraryFetchContext);
}

/** The message a page shows when the library cannot answer. */
export const LIBRARY_UNAVAILABLE = "The card library is not available right now.";

/** Asks once and reads the JSON of a successful answer; rejects with a readable message otherwise. */
export async function askLibrary(fetch: LibraryFetch, path: string, init?: LibraryRequestInit): Promise<unknown> {
  let response: Response;
  try {
    response = await fetch(path, init);
  } catch {
    throw new Error(LIBRARY_UNAVAILABLE);
  }
  // 503: offline here (no service set) or the service is down; either way, not available now.
  if (response.status === 503) throw new Error(LIBRARY_UNAVAILABLE);
  if (!response.ok) throw new Error(`The card library answered with status ${response.status}.`);
  try {
    return (await response.json()) as unknown;
  } catch {
    throw new Error("The card library sent an answer that could not be read.");
  }
}

/** One answer as a view follows it. */
export type LibraryAnswer<T> =
  | { status: "loading"; data: null; error: null }
  | { status: "ready"; data: T; error: null }
  | { status: "failed"; data: null; error: string };

const LOADING = { status: "loading", data: null, error: null } as const;

/**
 * The answer to `path` (nothing is asked while it is null), read by `read`;
 * asked again when the path, the body or `retry` changes. A reader that
 * returns null counts as a failed answer.
 */
export function useLibraryAnswer<T>(
  path: string | null,
  read: (json: unknown) => T | null,
  body?: string,
): LibraryAnswer<T> & { retry(): void } {
  const fetch = useLibraryFetch();
  const [answer, setAnswer] = useState<LibraryAnswer<T>>(LOADING);
  const [attempt, setAttempt] = useState(0);
  const readRef = useStableRef(read);

  useEffect(() => {
    if (path === null) return;
    let live = true;
    setAnswer(LOADING);
    askLibrary(fetch, path, body === undefined ? undefined : { method: "POST", body })
      .then((json) => {
        if (!live) return;
        const data = readRef.current(json);
        setAnswer(
          data === null
            ? { status: "failed", data: null, error: "The card library sent an unexpected answer." }
            : { status: "ready", data, error: null },
        );
      })
      .catch((err: unknown) => {
        if (live) setAnswer({ status: "failed", data: null, error: err instanceof Error ? err.message : LIBRARY_UNAVAILABLE });
      });
    return () => {
      live = false;
    };
  }, [fetch, path, body, attempt, readRef]);

  const retry = useCallback(() => setAttempt((n) => n + 1), []);
  return { ...answer, retry };
}

function useStableRef<T>(value: T): { current: T } {
  const [ref] = useState(() => ({ current: value }));
  ref.current = value;
  return ref;
}
