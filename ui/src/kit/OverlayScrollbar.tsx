// A thin scroll bar drawn over a scrolling element in place of its own: it
// shows while the element scrolls and fades a little after the last scroll,
// unless the pointer rests on it or drags it. Dragging the thumb scrolls in
// proportion. It reads the element only when the element scrolls, so typing
// costs nothing.

import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent, type RefObject } from "react";
import { scrollForThumbTravel, thumbGeometry, type ScrollFrame, type ThumbGeometry } from "./scrollThumb";
import "./overlayScrollbar.css";

/** The smallest thumb of the overlay bar. */
export const OVERLAY_MIN_THUMB = 32;
/** How long the bar stays after the last scroll. */
export const OVERLAY_FADE_MS = 900;
/** The class that hides the element's own bar. */
export const OVERLAY_TARGET_CLASS = "qm-overlay-scroll-target";
const INSET = 4;

function frameOf(el: HTMLElement): ScrollFrame {
  return { contentHeight: el.scrollHeight, viewHeight: el.clientHeight, top: INSET, inset: INSET };
}

/** Where the bar stands: over the right edge of the element, within the element's offset parent. */
interface Place {
  top: number;
  left: number;
  height: number;
  thumb: ThumbGeometry;
}

function placeOf(el: HTMLElement): Place | null {
  const thumb = thumbGeometry(frameOf(el), el.scrollTop, OVERLAY_MIN_THUMB);
  if (!thumb) return null;
  return { top: el.offsetTop, left: el.offsetLeft + el.offsetWidth, height: el.clientHeight, thumb };
}

/** Props of `OverlayScrollbar`. */
export interface OverlayScrollbarProps {
  /** The scrolling element (or a ref to it); the bar is drawn beside it in the same positioned parent. */
  target: RefObject<HTMLElement | null> | HTMLElement | null;
}

function elementOf(target: OverlayScrollbarProps["target"]): HTMLElement | null {
  return target && "current" in target ? target.current : target;
}

/** The overlay scroll bar of one scrolling element. */
export function OverlayScrollbar({ target }: OverlayScrollbarProps) {
  const [place, setPlace] = useState<Place | null>(null);
  const [shown, setShown] = useState(false);
  const held = useRef({ hover: false, drag: false });
  const fade = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(() => {
    const el = elementOf(target);
    if (!el) return;
    el.classList.add(OVERLAY_TARGET_CLASS);
    const onScroll = () => {
      setPlace(placeOf(el));
      setShown(true);
      if (fade.current) clearTimeout(fade.current);
      fade.current = setTimeout(() => {
        if (!held.current.hover && !held.current.drag) setShown(false);
      }, OVERLAY_FADE_MS);
    };
    el.addEventListener("scroll", onScroll, { passive: true });
    return () => {
      el.removeEventListener("scroll", onScroll);
      el.classList.remove(OVERLAY_TARGET_CLASS);
      if (fade.current) clearTimeout(fade.current);
    };
  }, [target]);

  const release = () => {
    if (fade.current) clearTimeout(fade.current);
    fade.current = setTimeout(() => {
      if (!held.current.hover && !held.current.drag) setShown(false);
    }, OVERLAY_FADE_MS);
  };

  const startDrag = (e: ReactPointerEvent<HTMLDivElement>) => {
    const el = elementOf(target);
    if (!el || e.button !== 0) return;
    e.preventDefault();
    const startY = e.clientY;
    const startTop = el.scrollTop;
    held.current.drag = true;
    const thumb = e.currentTarget;
    thumb.setPointerCapture?.(e.pointerId);
    const move = (ev: PointerEvent) => {
      el.scrollTop = startTop + scrollForThumbTravel(frameOf(el), ev.clientY - startY, OVERLAY_MIN_THUMB);
    };
    const up = () => {
      held.current.drag = false;
      thumb.removeEventListener("pointermove", move);
      thumb.removeEventListener("pointerup", up);
      thumb.removeEventListener("pointercancel", up);
      release();
    };
    thumb.addEventListener("pointermove", move);
    thumb.addEventListener("pointerup", up);
    thumb.addEventListener("pointercancel", up);
  };

  if (!place) return null;
  return (
    <div
      className={`qm-overlay-scroll${shown ? " is-shown" : ""}`}
      aria-hidden="true"
      style={{ top: place.top + INSET, left: place.left, height: place.thumb.track }}
      onPointerEnter={() => {
        held.current.hover = true;
        if (fade.current) clearTimeout(fade.current);
      }}
      onPointerLeave={() => {
        held.current.hover = false;
        release();
      }}
    >
      <div
        className="qm-overlay-scroll-thumb"
        style={{ height: place.thumb.length, transform: `translateY(${place.thumb.top}px)` }}
        onPointerDown={startDrag}
      />
    </div>
  );
}
