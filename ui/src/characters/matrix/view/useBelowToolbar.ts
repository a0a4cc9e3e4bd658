// The window lies over the planner from the toolbar's lower edge down, so
// the toolbar stays in reach; the edge is followed as the toolbar wraps. And
// whether the window is narrow, for the head's short forms.

import { useLayoutEffect, useState, type RefObject } from "react";

/** The top, in page pixels, at which the window below the page's toolbar starts (0 when there is none). */
export function useBelowToolbar(ref: RefObject<HTMLElement | null>): number {
  const [top, setTop] = useState(0);
  useLayoutEffect(() => {
    const planner = ref.current?.closest<HTMLElement>(".qm-planner");
    if (!planner) return;
    // The toolbar is looked up again on every change: it may be drawn anew as it changes layout.
    let watched: HTMLElement | null = null;
    let watch: ResizeObserver | null = null;
    const measure = () => {
      const toolbar = planner.querySelector<HTMLElement>(":scope > .qm-toolbar");
      if (toolbar !== watched) {
        if (watched) watch?.unobserve(watched);
        if (toolbar) watch?.observe(toolbar);
        watched = toolbar;
      }
      setTop(toolbar ? Math.max(0, Math.round(toolbar.getBoundingClientRect().bottom)) : 0);
    };
    watch = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(measure);
    watch?.observe(planner);
    measure();
    window.addEventListener("resize", measure);
    return () => {
      watch?.disconnect();
      window.removeEventListener("resize", measure);
    };
  }, [ref]);
  return top;
}

/** Below this width the head takes its short forms. */
export const NARROW_WINDOW = 1400;

/** Whether the element is narrower than `NARROW_WINDOW` (false until measured). */
export function useNarrow(ref: RefObject<HTMLElement | null>): boolean {
  const [narrow, setNarrow] = useState(false);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const measure = () => setNarrow(el.clientWidth > 0 && el.clientWidth < NARROW_WINDOW);
    measure();
    const watch = new ResizeObserver(measure);
    watch.observe(el);
    return () => watch.disconnect();
  }, [ref]);
  return narrow;
}
