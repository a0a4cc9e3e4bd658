// Popups close on any mouse press outside them (and, where asked, on a
// scroll or a window resize), the way every menu and chooser of the page does.

import { useEffect, type RefObject } from "react";

/** Options of `usePressOutside`. */
export interface PressOutsideOptions {
  /** Also close on any scroll of the page. */
  onScroll?: boolean;
  /** Also close when the window is resized. */
  onResize?: boolean;
  /** A press on what this accepts is left alone (the button that toggles the popup, whose click closes it). */
  ignore?: (target: Node) => boolean;
}

/** Calls `close` on a mouse press outside `ref` while `open` is true. */
export function usePressOutside(
  ref: RefObject<HTMLElement | null>,
  open: boolean,
  close: () => void,
  options: PressOutsideOptions = {},
): void {
  useEffect(() => {
    if (!open) return;
    const onPress = (e: MouseEvent) => {
      const el = ref.current;
      if (el && e.target instanceof Node && el.contains(e.target)) return;
      if (e.target instanceof Node && options.ignore?.(e.target)) return;
      close();
    };
    const onOther = (e: Event) => {
      const el = ref.current;
      if (el && e.target instanceof Node && el.contains(e.target)) return;
      close();
    };
    // Capture, so a press that a card handles on its own still closes the popup.
    document.addEventListener("mousedown", onPress, true);
    if (options.onScroll) window.addEventListener("scroll", onOther, true);
    if (options.onResize) window.addEventListener("resize", onOther);
    return () => {
      document.removeEventListener("mousedown", onPress, true);
      if (options.onScroll) window.removeEventListener("scroll", onOther, true);
      if (options.onResize) window.removeEventListener("resize", onOther);
    };
  }, [ref, open, close, options.onScroll, options.onResize, options.ignore]);
}

/** For `ignore`: true for a press inside an element matching `selector` (a toolbar whose button toggles the popup). */
export function within(selector: string): (target: Node) => boolean {
  return (target) => {
    const el = target instanceof Element ? target : target.parentElement;
    return !!el?.closest(selector);
  };
}
