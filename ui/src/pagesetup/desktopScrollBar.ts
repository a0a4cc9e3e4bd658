// The desktop page's own scroll bar over the document, and the wheel help
// that scrolls the document when the wheel turns over something that does
// not scroll itself.

import { scrollForThumbTravel, scrollForTrackClick, thumbGeometry, wheelPixels, type ScrollFrame } from "./model/scrollGeometry";
import { DRAG_REGION_ID } from "./dragRegion";

/** How long the bar stays after the last scroll. */
const HIDE_AFTER_MS = 1200;

/** True when `el` or an ancestor scrolls vertically by itself (content more than 2 px taller than its box). */
export function hasScrollableAncestor(el: Element | null, win: Window): boolean {
  for (let node = el; node && node !== win.document.documentElement && node !== win.document.body; node = node.parentElement) {
    const overflowY = win.getComputedStyle(node).overflowY;
    if ((overflowY === "auto" || overflowY === "scroll") && node.scrollHeight > node.clientHeight + 2) return true;
  }
  return false;
}

function frameOf(win: Window): ScrollFrame {
  const scroller = win.document.scrollingElement ?? win.document.documentElement;
  const strip = win.document.getElementById(DRAG_REGION_ID);
  const top = strip ? Math.max(0, strip.getBoundingClientRect().bottom) : 0;
  const inset = parseFloat(win.getComputedStyle(win.document.documentElement).getPropertyValue("--shelf-inset")) || 0;
  return { contentHeight: scroller.scrollHeight, viewHeight: win.innerHeight, top, inset };
}

/** Draws the bar and installs the wheel help on `win`. */
export function installDesktopScrollBar(win: Window): void {
  const doc = win.document;
  const scroller = () => doc.scrollingElement ?? doc.documentElement;
  const track = doc.createElement("div");
  track.className = "desktop-scroll-track";
  track.setAttribute("aria-hidden", "true");
  const thumb = doc.createElement("div");
  thumb.className = "desktop-scroll-thumb";
  track.appendChild(thumb);
  let hideTimer: ReturnType<typeof setTimeout> | null = null;
  let drag: { startY: number; startTop: number } | null = null;

  const measure = () => {
    const frame = frameOf(win);
    const g = thumbGeometry(frame, scroller().scrollTop);
    track.style.top = `${frame.top}px`;
    track.style.bottom = `${frame.inset}px`;
    track.hidden = g === null;
    if (!g) return;
    thumb.style.height = `${g.length}px`;
    thumb.style.transform = `translateY(${g.top}px)`;
  };
  const show = () => {
    measure();
    track.classList.add("is-shown");
    if (hideTimer) clearTimeout(hideTimer);
    hideTimer = setTimeout(() => {
      if (!drag) track.classList.remove("is-shown");
    }, HIDE_AFTER_MS);
  };

  win.addEventListener("scroll", show, { passive: true });
  win.addEventListener("resize", measure);
  thumb.addEventListener("mousedown", (e) => {
    if (e.button !== 0) return;
    e.preventDefault();
    e.stopPropagation();
    drag = { startY: e.clientY, startTop: scroller().scrollTop };
  });
  win.addEventListener("mousemove", (e) => {
    if (!drag) return;
    scroller().scrollTop = drag.startTop + scrollForThumbTravel(frameOf(win), e.clientY - drag.startY);
  });
  win.addEventListener("mouseup", () => {
    if (!drag) return;
    drag = null;
    show();
  });
  track.addEventListener("mousedown", (e) => {
    if (e.button !== 0 || e.target === thumb) return;
    e.preventDefault();
    const box = track.getBoundingClientRect();
    scroller().scrollTo({ top: scrollForTrackClick(frameOf(win), e.clientY - box.top, box.height), behavior: "smooth" });
  });

  win.addEventListener(
    "wheel",
    (e) => {
      if (Math.abs(e.deltaX) > Math.abs(e.deltaY) || e.deltaY === 0) return;
      const el = scroller();
      // Most pages never scroll the document; they are left without walking the target's ancestors.
      if (el.scrollHeight <= el.clientHeight) return;
      if (hasScrollableAncestor(e.target instanceof Element ? e.target : null, win)) return;
      const before = el.scrollTop;
      const by = wheelPixels(e.deltaY, e.deltaMode, win.innerHeight);
      win.requestAnimationFrame(() => {
        // The engine scrolled the page itself: nothing to help with.
        if (el.scrollTop !== before) return;
        el.scrollTop = Math.min(Math.max(before + by, 0), Math.max(0, el.scrollHeight - el.clientHeight));
      });
    },
    { passive: true },
  );

  const attach = () => {
    doc.body.appendChild(track);
    measure();
  };
  if (doc.body) attach();
  else doc.addEventListener("DOMContentLoaded", attach, { once: true });
}
