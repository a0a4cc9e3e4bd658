// The hover preview's timing: it opens after the pointer rests 450 ms on a
// tile, at once when another closed less than 600 ms ago; leaving the tile
// or pressing on it closes it.

import { useCallback, useEffect, useRef, useState } from "react";
import { PREVIEW_OPEN_MS, PREVIEW_REOPEN_MS } from "../model/preview";

export interface OpenPreview<T> {
  item: T;
  anchor: DOMRect;
}

export function usePreview<T>() {
  const [open, setOpen] = useState<OpenPreview<T> | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const closedAt = useRef(-Infinity);
  const isOpen = useRef(false);

  const cancel = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  };

  const enter = useCallback((item: T, el: HTMLElement) => {
    cancel();
    const show = () => {
      isOpen.current = true;
      setOpen({ item, anchor: el.getBoundingClientRect() });
    };
    if (performance.now() - closedAt.current < PREVIEW_REOPEN_MS) show();
    else timer.current = setTimeout(show, PREVIEW_OPEN_MS);
  }, []);

  const leave = useCallback(() => {
    cancel();
    if (isOpen.current) closedAt.current = performance.now();
    isOpen.current = false;
    setOpen(null);
  }, []);

  useEffect(() => cancel, []);
  return { open, enter, leave };
}
