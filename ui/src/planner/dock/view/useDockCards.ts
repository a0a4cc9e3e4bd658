// The summaries of the library cards the dock shows, from the page's card
// cache: asked for once, drawn again when the cache fills.

import { useCallback, useEffect, useState, useSyncExternalStore } from "react";
import { pageCardCache } from "../../view/cards/cardCache";
import type { CardKind, TechniqueSummary } from "../../model";

/** The cached summaries of `kinds` in their order (those the library does not have are left out), and whether any are still awaited. */
export function useDockCards(kinds: readonly CardKind[]): { cards: TechniqueSummary[]; loading: boolean } {
  useSyncExternalStore(
    useCallback((l: () => void) => pageCardCache.subscribe(l), []),
    () => pageCardCache.version,
  );
  const key = kinds.join(",");
  const [pending, setPending] = useStatefulPending(key);
  useEffect(() => {
    let live = true;
    const missing = kinds.filter((k) => !pageCardCache.has(k));
    if (missing.length === 0) {
      setPending(false);
      return;
    }
    setPending(true);
    void pageCardCache
      .fetchCards(missing)
      .catch(() => undefined)
      .then(() => live && setPending(false));
    return () => {
      live = false;
    };
    // The key stands for the kinds.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key]);
  const cards = kinds.map((k) => pageCardCache.get(k)).filter((c): c is TechniqueSummary => c !== undefined);
  return { cards, loading: pending };
}

function useStatefulPending(key: string): [boolean, (v: boolean) => void] {
  const [state, setState] = useState<{ key: string; pending: boolean }>({ key, pending: true });
  const pending = state.key === key ? state.pending : true;
  return [pending, (v) => setState({ key, pending: v })];
}
