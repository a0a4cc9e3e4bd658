// Measures the toolbar row and settles how many fitted tools it has room for.

import { useEffect, useLayoutEffect, useState, type RefObject } from "react";
import { nextFit, type FitState } from "./toolFitting";

/**
 * How many fitted tools the row shows. It measures again when the row's
 * width changes or `contentKey` (the tools, their labels and which are on) does, never on a
 * render that changed neither, so typing never waits on a layout read here.
 */
export function useToolFitting(row: RefObject<HTMLElement | null>, total: number, contentKey: string): number {
  const [state, setState] = useState<FitState>({ shown: total, overflowedAt: null });
  const [width, setWidth] = useState(0);

  useEffect(() => {
    const el = row.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setWidth(el.clientWidth));
    observer.observe(el);
    return () => observer.disconnect();
  }, [row]);

  useLayoutEffect(() => {
    const el = row.current;
    if (!el) return;
    setState((s) => nextFit(s, { overflow: el.scrollWidth - el.clientWidth, width: el.clientWidth, total }));
  }, [row, total, width, contentKey, state.shown]);

  return Math.min(state.shown, total);
}
