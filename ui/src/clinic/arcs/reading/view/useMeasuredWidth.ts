// The width an element is drawn at, followed as the panel is resized.

import { useLayoutEffect, useRef, useState } from "react";

/** The width inside an element's padding. */
function innerWidth(el: HTMLElement): number {
  const style = getComputedStyle(el);
  return Math.max(0, el.clientWidth - (parseFloat(style.paddingLeft) || 0) - (parseFloat(style.paddingRight) || 0));
}

/** A ref for the element and the width of its content in px (0 until it is laid out). */
export function useMeasuredWidth<T extends HTMLElement>() {
  const ref = useRef<T | null>(null);
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    setWidth(innerWidth(el));
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setWidth(innerWidth(el)));
    observer.observe(el);
    return () => observer.disconnect();
  }, []);
  return { ref, width };
}
