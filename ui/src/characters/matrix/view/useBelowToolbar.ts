// The window lies over the planner from the toolbar's lower edge down, so
// the toolbar stays in reach; the edge is followed as the toolbar wraps.

import { useLayoutEffect, useState, type RefObject } from "react";

/** The top, in page pixels, at which the window below the page's toolbar starts (0 when there is none). */
export function useBelowToolbar(ref: RefObject<HTMLElement | null>): number {
  const [top, setTop] = useState(0);
  useLayoutEffect(() => {
    const toolbar = ref.current?.closest(".qm-planner")?.querySelector<HTMLElement>(":scope > .qm-toolbar");
    if (!toolbar) return;
    const measure = () => setTop(Math.max(0, Math.round(toolbar.getBoundingClientRect().bottom)));
    measure();
    if (typeof ResizeObserver === "undefined") return;
    const watch = new ResizeObserver(measure);
    watch.observe(toolbar);
    window.addEventListener("resize", measure);
    return () => {
      watch.disconnect();
      window.removeEventListener("resize", measure);
    };
  }, [ref]);
  return top;
}
