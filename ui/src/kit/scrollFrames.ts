// The scrolling element something sits in, the band of the page near its
// visible area, and its scrolling heard at most once a frame: what paints
// only near the screen repaints from there.

/** The scrolling element an editor sits in (the page itself when none scrolls). */
export function scrollerOf(el: Element): Element {
  for (let p = el.parentElement; p; p = p.parentElement) {
    const style = getComputedStyle(p);
    if (/(auto|scroll)/.test(style.overflowY)) return p;
  }
  return el.ownerDocument.documentElement;
}

/**
 * The band from a quarter of a screen above a scroller's visible area to a
 * quarter below it, in viewport pixels. Every range painted in it costs the
 * engine work whenever the text under it is laid out again (each new line
 * typed), so it is kept to what a frame of scrolling can bring in.
 */
export function nearScreen(scroller: Element): { top: number; bottom: number } {
  const view = scroller.getBoundingClientRect();
  const margin = Math.max(view.height, scroller.ownerDocument.defaultView?.innerHeight ?? 0) / 4;
  return { top: view.top - margin, bottom: view.top + view.height + margin };
}

/** Calls `fn` at most once a frame while the editor's scroller scrolls; returns the function that stops it. */
export function onScrollFrames(root: Element, fn: () => void): () => void {
  const scroller = scrollerOf(root);
  const target: EventTarget = scroller === root.ownerDocument.documentElement ? root.ownerDocument : scroller;
  let frame = 0;
  const onScroll = () => {
    if (frame) return;
    frame = requestAnimationFrame(() => {
      frame = 0;
      fn();
    });
  };
  target.addEventListener("scroll", onScroll, { passive: true });
  return () => {
    target.removeEventListener("scroll", onScroll);
    cancelAnimationFrame(frame);
  };
}
