// One favourites list kept in browser storage: read once, then written back
// whole after hydration and after every change.

import { useCallback, useEffect, useMemo, useState } from "react";
import { pageStorage } from "../../../kit/storage";
import { parseIdList, toggleId } from "../../model";

/** What a favourites provider offers, under its own names. */
export interface StoredIds {
  ids: ReadonlySet<number>;
  isHydrated: boolean;
  has(id: number): boolean;
  toggle(id: number): void;
  clear(): void;
}

/** The insertion-ordered ids stored under `key`. */
export function useStoredIds(key: string, storage: Storage | null = pageStorage()): StoredIds {
  const [list, setList] = useState<readonly number[]>([]);
  const [isHydrated, setHydrated] = useState(false);

  useEffect(() => {
    let text: string | null = null;
    try {
      text = storage?.getItem(key) ?? null;
    } catch {
      // Unreadable storage reads as an empty list.
    }
    setList(parseIdList(text));
    setHydrated(true);
  }, [key, storage]);

  useEffect(() => {
    if (!isHydrated) return;
    try {
      storage?.setItem(key, JSON.stringify(list));
    } catch {
      // A refused write leaves the list in memory as it is.
    }
  }, [key, storage, list, isHydrated]);

  const ids = useMemo(() => new Set(list), [list]);
  const toggle = useCallback((id: number) => setList((l) => toggleId(l, id)), []);
  const clear = useCallback(() => setList([]), []);
  const has = useCallback((id: number) => ids.has(id), [ids]);
  return useMemo(() => ({ ids, isHydrated, has, toggle, clear }), [ids, isHydrated, has, toggle, clear]);
}
