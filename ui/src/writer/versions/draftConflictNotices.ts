// The draft-conflict notice of the project last opened: the session's owner
// of the versions hands it over once the opened file's versions are taken
// in, and the page shows it until the writer closes it or another project
// opens. Also remembers which namespace was last opened, so a namespace
// change that no opening explains (a Save As) is known as one.

import type { DraftConflict, OpenedVersions } from "./beatVersionStore";

/** The notice as the page shows it. */
export interface ShownDraftConflicts {
  /** Tells one opening's notice from the next. */
  id: number;
  conflicts: readonly DraftConflict[];
  /** The source the merge names in labels ("the opened file" or "NAME's copy"). */
  source: string;
  /** "NAME's copy" for a collaborator's copy, else null. */
  collaboratorSource: string | null;
}

/** The notices of one page. */
export interface DraftConflictNotices {
  /** A project opens in `namespace`: the notice of the one before goes; answers the function that shows this one's. */
  opening(namespace: string, collaboratorSource: string | null): (opened: OpenedVersions) => void;
  /** The namespace of the project last opened, or null after a close. */
  openedNamespace(): string | null;
  /** The notice shown now, or null. */
  get(): ShownDraftConflicts | null;
  /** Closes the notice. */
  clear(): void;
  /** Forgets the project (closed): no notice, no opened namespace. */
  reset(): void;
  subscribe(listener: () => void): () => void;
}

/** A fresh set of notices. */
export function createDraftConflictNotices(): DraftConflictNotices {
  let shown: ShownDraftConflicts | null = null;
  let opened: string | null = null;
  let seq = 0;
  const listeners = new Set<() => void>();
  const set = (next: ShownDraftConflicts | null) => {
    if (next === shown) return;
    shown = next;
    for (const l of [...listeners]) l();
  };
  return {
    opening(namespace, collaboratorSource) {
      const id = ++seq;
      opened = namespace;
      set(null);
      return (result) => {
        // A later opening has taken over; this file's conflicts are no longer the page's.
        if (id !== seq || result.conflicts.length === 0) return;
        set({ id, conflicts: result.conflicts, source: result.source, collaboratorSource });
      };
    },
    openedNamespace: () => opened,
    get: () => shown,
    clear: () => set(null),
    reset() {
      seq++;
      opened = null;
      set(null);
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

/** The page's notices. */
export const draftConflictNotices: DraftConflictNotices = createDraftConflictNotices();

/** What following the namespace reads of the session. */
export interface NamespaceSource {
  getState(): { namespace: string };
  subscribe(listener: () => void): () => void;
}

/**
 * Moves this session's lists along when the project's namespace changes
 * without an opening (Save As gives the open project a new one and builds
 * its record at once, so this runs in the session's own notification).
 * Answers the function that stops following.
 */
export function followProjectNamespace(
  session: NamespaceSource,
  follow: (from: string, to: string) => void,
  notices: Pick<DraftConflictNotices, "openedNamespace"> = draftConflictNotices,
): () => void {
  let last = session.getState().namespace;
  return session.subscribe(() => {
    const now = session.getState().namespace;
    if (now === last) return;
    const from = last;
    last = now;
    if (from === "" || now === "" || notices.openedNamespace() === now) return;
    follow(from, now);
  });
}
