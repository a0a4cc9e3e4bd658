// @vitest-environment jsdom
import { act, useRef } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "./testing/testRoot";
import { OVERLAY_FADE_MS, OverlayScrollbar } from "./OverlayScrollbar";

const t = testRoot();

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function Scroller() {
  const ref = useRef<HTMLDivElement>(null);
  return (
    <div>
      <div ref={ref} className="scroller" />
      <OverlayScrollbar target={ref} />
    </div>
  );
}

/** Draws a scroller three views tall (jsdom lays nothing out) and scrolls it. */
function scrolled(top: number): HTMLDivElement {
  const el = t.host.querySelector<HTMLDivElement>(".scroller")!;
  Object.defineProperty(el, "scrollHeight", { configurable: true, value: 1800 });
  Object.defineProperty(el, "clientHeight", { configurable: true, value: 600 });
  act(() => {
    el.scrollTop = top;
    el.dispatchEvent(new Event("scroll"));
  });
  return el;
}

const bar = () => t.host.querySelector<HTMLDivElement>(".qm-overlay-scroll");

describe("the overlay scroll bar", () => {
  it("shows while scrolling and fades after the last scroll, but not while the pointer rests on it", () => {
    act(() => t.root.render(<Scroller />));
    expect(bar()).toBeNull();
    scrolled(300);
    expect(bar()!.classList.contains("is-shown")).toBe(true);
    act(() => vi.advanceTimersByTime(OVERLAY_FADE_MS - 100));
    scrolled(400);
    act(() => vi.advanceTimersByTime(OVERLAY_FADE_MS - 100));
    expect(bar()!.classList.contains("is-shown")).toBe(true);
    act(() => vi.advanceTimersByTime(100));
    expect(bar()!.classList.contains("is-shown")).toBe(false);

    scrolled(500);
    act(() => void bar()!.dispatchEvent(new Event("pointerover", { bubbles: true })));
    act(() => vi.advanceTimersByTime(OVERLAY_FADE_MS * 3));
    expect(bar()!.classList.contains("is-shown")).toBe(true);
    act(() => void bar()!.dispatchEvent(new Event("pointerout", { bubbles: true })));
    act(() => vi.advanceTimersByTime(OVERLAY_FADE_MS));
    expect(bar()!.classList.contains("is-shown")).toBe(false);
  });

  it("hides the element's own bar while it is drawn over it", () => {
    act(() => t.root.render(<Scroller />));
    const el = t.host.querySelector(".scroller")!;
    expect(el.classList.contains("qm-overlay-scroll-target")).toBe(true);
    act(() => t.root.render(<div />));
    expect(el.classList.contains("qm-overlay-scroll-target")).toBe(false);
  });
});
