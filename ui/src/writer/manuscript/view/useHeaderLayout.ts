// The Manuscript header's two changes of form: in Focus it hides three
// seconds after the pointer leaves the top of the window, and when its
// controls no longer fit it turns compact until it is as wide as it was.

import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from "react";
import type { Mode } from "./useModeSwitch";

/** True while the header is hidden in Focus. */
export function useFocusHeader(focus: boolean, mode: Mode, headerRef: RefObject<HTMLElement | null>): boolean {
  const [headerHidden, setHeaderHidden] = useState(false);

  useEffect(() => {
    if (!focus) {
      setHeaderHidden(false);
      return;
    }
    let timer: ReturnType<typeof setTimeout> | null = null;
    const reach = mode === "edit" ? 120 : 80;
    const onMove = (e: MouseEvent) => {
      const overHeader = headerRef.current?.contains(e.target as Node) ?? false;
      if (e.clientY <= reach || overHeader) {
        if (timer) clearTimeout(timer);
        timer = null;
        setHeaderHidden(false);
      } else if (!timer) {
        timer = setTimeout(() => setHeaderHidden(true), 3000);
      }
    };
    window.addEventListener("mousemove", onMove);
    timer = setTimeout(() => setHeaderHidden(true), 3000);
    return () => {
      window.removeEventListener("mousemove", onMove);
      if (timer) clearTimeout(timer);
    };
  }, [focus, mode]);

  return headerHidden;
}

/** True while the header is in its compact form. */
export function useCompactHeader(headerRef: RefObject<HTMLElement | null>, mode: Mode, findOpen: boolean): boolean {
  const [compact, setCompact] = useState(false);
  const fullHeaderWidth = useRef(0);

  useLayoutEffect(() => {
    const el = headerRef.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const check = () => {
      if (!compact && el.scrollWidth > el.clientWidth + 1) {
        fullHeaderWidth.current = el.scrollWidth;
        setCompact(true);
      } else if (compact && el.clientWidth >= fullHeaderWidth.current) setCompact(false);
    };
    const ro = new ResizeObserver(check);
    ro.observe(el);
    check();
    return () => ro.disconnect();
    // Edit mode and Find add controls without resizing the header, so they measure again too.
  }, [compact, mode, findOpen]);

  return compact;
}
