// The active board's revision history on the page: loaded when the board
// becomes active, a revision taken 1.5 s after the board settles, written
// where the history is kept.

import { useEffect, useMemo, useRef, useState } from "react";
import { IS_DESKTOP, hostReadJson, hostWriteJson } from "../../../bridge";
import { boardKeys, readStoredItem, removeStoredItem, writeStoredItem } from "../../../project/namespaces";
import type { Board } from "../../model/board";
import { REVISION_WATCHED_FIELDS, type RevisionSnapshot } from "../model/revisions";
import { RevisionRecorder, loadRevisionHistory, saveRevisionHistory, type RevisionStorage } from "../model/revisionRecorder";

/** Histories in the application data folder on the desktop, in browser storage elsewhere. */
export function defaultRevisionStorage(): RevisionStorage {
  return {
    desktop: IS_DESKTOP,
    fileName: (ns, b) => boardKeys.historyFile(ns, b),
    storageKey: (ns, b) => boardKeys.historyLs(ns, b),
    readFile: (name) => hostReadJson(name),
    writeFile: (name, value) => hostWriteJson(name, value),
    readItem: (key) => readStoredItem(key),
    writeItem: (key, text) => writeStoredItem(key, text),
    removeItem: (key) => removeStoredItem(key),
  };
}

/** What the hook reads of the page. */
export interface RevisionHistoryOptions {
  namespace: string | null;
  boardId: string | null;
  /** The active board's live record. */
  board: Board | null;
  /** True once a project is on the page. */
  ready: boolean;
  /** True while a board is being read into the page. */
  loading(): boolean;
  storage?: RevisionStorage;
}

/** The active board's revisions, oldest first; a revision is recorded while the hook is mounted. */
export function useRevisionHistory(options: RevisionHistoryOptions): readonly RevisionSnapshot[] {
  const ref = useRef(options);
  ref.current = options;
  const [loaded, setLoaded] = useState<{ boardId: string | null; entries: RevisionSnapshot[] }>({ boardId: null, entries: [] });
  const loadedRef = useRef(loaded);
  loadedRef.current = loaded;
  const storage = useMemo(() => options.storage ?? defaultRevisionStorage(), [options.storage]);

  const recorder = useMemo(
    () =>
      new RevisionRecorder({
        context: () => ({
          namespace: ref.current.namespace,
          boardId: ref.current.boardId,
          loading: ref.current.loading(),
          board: ref.current.board,
          historyBoardId: loadedRef.current.boardId,
        }),
        history: () => loadedRef.current.entries,
        store: (ns, boardId, entries) => {
          setLoaded({ boardId, entries });
          void saveRevisionHistory(ns, boardId, entries, storage);
        },
      }),
    [storage],
  );
  useEffect(() => () => recorder.cancel(), [recorder]);

  const { namespace, boardId } = options;
  useEffect(() => {
    recorder.reset();
    setLoaded({ boardId: null, entries: [] });
    if (!namespace || !boardId) return;
    let live = true;
    void loadRevisionHistory(namespace, boardId, storage).then((entries) => {
      // A history arriving after another board or project became active is not installed.
      if (live && ref.current.namespace === namespace && ref.current.boardId === boardId) setLoaded({ boardId, entries });
    });
    return () => {
      live = false;
    };
  }, [namespace, boardId, storage, recorder]);

  const board = options.board;
  const watched = REVISION_WATCHED_FIELDS.map((f) => board?.[f]);
  useEffect(() => {
    if (ref.current.ready && board) recorder.changed();
    // The watched arrays are replaced on every change, so their identities are the dependencies.
  }, [recorder, ...watched]);

  return loaded.boardId === boardId ? loaded.entries : [];
}
