// The compile covers of the shelf's books, read from their side files on the
// desktop; a change on the shelf writes the file and marks it for the project.

import { useCallback, useEffect, useState } from "react";
import { IS_DESKTOP } from "../../../bridge";
import { coverStoreOf, loadCompileCover, recordPendingCover, saveCompileCover } from "../../../exchange";
import type { ShelfEntry } from "../model";

/** Covers by book id (project id + ":" + board). */
export type CoverMap = Readonly<Record<string, string>>;

export interface ShelfCovers {
  covers: CoverMap;
  /** Writes (or, with null, removes) a board's cover of a project and records the change for when it opens. */
  setCover(projectId: string, board: string, dataUrl: string | null): Promise<void>;
}

/** Reads every book's cover of `entries` once per list of books. */
export function useShelfCovers(entries: readonly ShelfEntry[]): ShelfCovers {
  const [covers, setCovers] = useState<CoverMap>({});
  const books = entries.flatMap((e) => e.books.map((b) => [e.id, b.board, b.id] as const));
  const key = books.map((b) => b[2]).join("\u0000");

  useEffect(() => {
    if (!IS_DESKTOP || books.length === 0) return;
    let live = true;
    void Promise.all(
      books.map(async ([pid, board, id]) => {
        try {
          // A project or board id that is not a strict id names no side file, so it reads as no cover.
          return [id, await loadCompileCover(board, coverStoreOf(pid))] as const;
        } catch {
          return [id, null] as const;
        }
      }),
    ).then((found) => {
      if (!live) return;
      const next: Record<string, string> = {};
      for (const [id, cover] of found) if (cover) next[id] = cover;
      setCovers(next);
    });
    return () => {
      live = false;
    };
    // The list of books is what the key names.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key]);

  const setCover = useCallback(async (projectId: string, board: string, dataUrl: string | null) => {
    const store = coverStoreOf(projectId);
    await saveCompileCover(board, dataUrl, store);
    await recordPendingCover(projectId, board, dataUrl ? "set" : "removed", store);
    const id = `${projectId}:${board}`;
    setCovers((c) => {
      const next = { ...c };
      if (dataUrl) next[id] = dataUrl;
      else delete next[id];
      return next;
    });
  }, []);

  return { covers, setCover };
}
