// The page's filter store as the screens read it, and the board's view under it.

import { useMemo, useSyncExternalStore } from "react";
import { boardFilterView, type Board, type BoardFilterView } from "../../model";
import { pageFilters, type FilterPageState } from "../filterStore";

/** The page's filters, spotlight and open matrix, drawn again on every change. */
export function usePageFilters(): FilterPageState {
  return useSyncExternalStore(pageFilters.subscribe, pageFilters.get);
}

/** How the board is drawn under the page's filters and spotlight, made again only when either changes. */
export function useBoardFilterView(board: Board | null): BoardFilterView | null {
  const { filters, spotlight, inputs } = usePageFilters();
  return useMemo(() => (board ? boardFilterView(board, filters, spotlight, inputs) : null), [board, filters, spotlight, inputs]);
}
