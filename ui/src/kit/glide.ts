// Glide scrolling: the wheel and trackpad move a long scrolling area with an
// eased motion instead of the system's steps. A nested area that can still
// scroll takes the wheel itself; pinch zoom and anything else already
// handled are left alone.

import { useEffect } from "react";

/** The time constant of each glide setting, in milliseconds. */
export const GLIDE_MS = { gentle: 175, buttery: 350 } as const;

/** The glide setting: off, or one of the two time constants. */
export type GlideSetting = "off" | keyof typeof GLIDE_MS;

export type GlideAxis = "x" | "y";

const FIRST_FRAME_MS = 1000 / 60;
const MAX_FRAME_MS = 64;

/** True when the system asks for reduced motion; false when that cannot be read. */
export function prefersReducedMotion(): boolean {
  try {
    return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches;
  } catch {
    return false;
  }
}

/** The wheel's movement along `axis` in pixels, or null when this axis does not take the event. */
export function wheelDelta(
  e: { deltaX: number; deltaY: number; deltaMode: number; shiftKey: boolean },
  axis: GlideAxis,
  pageSize: number,
): number | null {
  const unit = e.deltaMode === 1 ? 16 : e.deltaMode === 2 ? pageSize : 1;
  const ax = Math.abs(e.deltaX);
  const ay = Math.abs(e.deltaY);
  if (axis === "y") {
    if (e.shiftKey || ay <= ax) return null;
    return e.deltaY * unit;
  }
  if (ax > ay) return e.deltaX * unit;
  if (e.shiftKey && e.deltaY !== 0 && e.deltaX === 0) return e.deltaY * unit;
  return null;
}

function pos(el: Element, axis: GlideAxis): number {
  return axis === "y" ? el.scrollTop : el.scrollLeft;
}

function maxPos(el: Element, axis: GlideAxis): number {
  return axis === "y" ? el.scrollHeight - el.clientHeight : el.scrollWidth - el.clientWidth;
}

function setPos(el: Element, axis: GlideAxis, v: number): void {
  if (axis === "y") el.scrollTop = v;
  else el.scrollLeft = v;
}

/** Whether an element between the target and the glide element can still scroll that way itself. */
export function innerCanScroll(target: Element | null, root: Element, axis: GlideAxis, delta: number): boolean {
  for (let el = target; el && el !== root; el = el.parentElement) {
    const style = getComputedStyle(el);
    const overflow = axis === "y" ? style.overflowY : style.overflowX;
    if (overflow !== "auto" && overflow !== "scroll") continue;
    const range = maxPos(el, axis);
    if (range <= 1) continue;
    const at = pos(el, axis);
    if (delta < 0 ? at > 0 : at < range - 1) return true;
  }
  return false;
}

/** A glide on one element: `stop` ends a running glide, `destroy` also removes the listeners. */
export interface Glide {
  stop(): void;
  destroy(): void;
}

/** Attaches glide scrolling to `el` on one axis with the time constant `timeConstant` (ms). */
export function attachGlide(el: HTMLElement, axis: GlideAxis, timeConstant: number): Glide {
  let target = 0;
  let animated = 0;
  let written = 0;
  let lastFrame: number | null = null;
  let frame: number | null = null;

  const stop = () => {
    if (frame !== null) cancelAnimationFrame(frame);
    frame = null;
    lastFrame = null;
  };

  const step = (now: number) => {
    frame = null;
    const dt = lastFrame === null ? FIRST_FRAME_MS : Math.min(MAX_FRAME_MS, now - lastFrame);
    lastFrame = now;
    if (Math.abs(target - animated) <= 0.5) {
      animated = target;
      written = target;
      setPos(el, axis, target);
      stop();
      return;
    }
    animated += (target - animated) * (1 - Math.exp(-dt / timeConstant));
    written = animated;
    setPos(el, axis, animated);
    const actual = pos(el, axis);
    if (Math.abs(actual - animated) > 1.5) {
      // Something else moved the area (the end of the range, a jump): follow it.
      target = actual;
      animated = actual;
      stop();
      return;
    }
    frame = requestAnimationFrame(step);
  };

  const onWheel = (e: WheelEvent) => {
    if (e.ctrlKey || e.defaultPrevented) return;
    const delta = wheelDelta(e, axis, axis === "y" ? el.clientHeight : el.clientWidth);
    if (delta === null || delta === 0) return;
    if (innerCanScroll(e.target instanceof Element ? e.target : null, el, axis, delta)) return;
    const range = maxPos(el, axis);
    if (range <= 0) return;
    const running = frame !== null;
    const from = running ? target : pos(el, axis);
    if (!running) animated = pos(el, axis);
    const next = Math.max(0, Math.min(range, from + delta));
    if (next === pos(el, axis) && !running) return;
    e.preventDefault();
    target = next;
    if (!running) {
      lastFrame = null;
      frame = requestAnimationFrame(step);
    }
  };

  const onScroll = () => {
    if (frame === null) return;
    if (Math.abs(pos(el, axis) - written) > 2) {
      target = pos(el, axis);
      animated = target;
      stop();
    }
  };

  const onPointerDown = () => stop();

  el.addEventListener("wheel", onWheel, { passive: false });
  el.addEventListener("scroll", onScroll);
  el.addEventListener("pointerdown", onPointerDown);
  return {
    stop,
    destroy() {
      stop();
      el.removeEventListener("wheel", onWheel);
      el.removeEventListener("scroll", onScroll);
      el.removeEventListener("pointerdown", onPointerDown);
    },
  };
}

/** Glide on an element's axis while the setting is on and reduced motion is not asked for; detached when either changes. */
export function useGlide(el: HTMLElement | null, axis: GlideAxis, setting: GlideSetting): void {
  useEffect(() => {
    if (!el || setting === "off") return;
    let glide: Glide | null = null;
    const media = typeof matchMedia === "function" ? matchMedia("(prefers-reduced-motion: reduce)") : null;
    const apply = () => {
      glide?.destroy();
      glide = prefersReducedMotion() ? null : attachGlide(el, axis, GLIDE_MS[setting]);
    };
    apply();
    media?.addEventListener?.("change", apply);
    return () => {
      media?.removeEventListener?.("change", apply);
      glide?.destroy();
    };
  }, [el, axis, setting]);
}
