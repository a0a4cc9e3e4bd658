// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { attachGlide, wheelDelta } from "./glide";

/** A scrolling element of a given content height, its position clamped to the range as a browser would. */
function scroller(height: number, content: number): HTMLElement {
  const el = document.createElement("div");
  let top = 0;
  Object.defineProperties(el, {
    clientHeight: { value: height },
    scrollHeight: { value: content },
    clientWidth: { value: 300 },
    scrollWidth: { value: 300 },
    scrollTop: {
      get: () => top,
      set: (v: number) => {
        top = Math.max(0, Math.min(content - height, v));
      },
    },
  });
  el.style.overflowY = "auto";
  document.body.appendChild(el);
  return el;
}

let frames: FrameRequestCallback[] = [];
let clock = 0;
function runFrames(n: number) {
  for (let i = 0; i < n && frames.length > 0; i++) {
    clock += 16;
    const due = frames;
    frames = [];
    for (const f of due) f(clock);
  }
}

function wheel(target: Element, init: WheelEventInit): WheelEvent {
  const e = new WheelEvent("wheel", { bubbles: true, cancelable: true, ...init });
  target.dispatchEvent(e);
  return e;
}

beforeEach(() => {
  frames = [];
  clock = 0;
  vi.stubGlobal("requestAnimationFrame", (f: FrameRequestCallback) => (frames.push(f), frames.length));
  vi.stubGlobal("cancelAnimationFrame", () => {
    frames = [];
  });
});
afterEach(() => {
  vi.unstubAllGlobals();
  document.body.innerHTML = "";
});

describe("wheelDelta", () => {
  const base = { deltaX: 0, deltaY: 0, deltaMode: 0, shiftKey: false };
  it.each<[string, Partial<typeof base>, "x" | "y", number | null]>([
    ["vertical pixels", { deltaY: 30 }, "y", 30],
    ["vertical lines", { deltaY: 3, deltaMode: 1 }, "y", 48],
    ["a page", { deltaY: 1, deltaMode: 2 }, "y", 500],
    ["a mostly sideways turn on the vertical axis", { deltaY: 3, deltaX: 5 }, "y", null],
    ["shift on the vertical axis", { deltaY: 30, shiftKey: true }, "y", null],
    ["sideways on the horizontal axis", { deltaX: -20, deltaY: 4 }, "x", -20],
    ["shift with vertical movement on the horizontal axis", { deltaY: 30, shiftKey: true }, "x", 30],
    ["vertical movement on the horizontal axis", { deltaY: 30 }, "x", null],
  ])("takes %s", (_, e, axis, want) => {
    expect(wheelDelta({ ...base, ...e }, axis, 500)).toBe(want);
  });
});

describe("attachGlide", () => {
  it("eases to the target, adding turns made while gliding", () => {
    const el = scroller(500, 5000);
    const glide = attachGlide(el, "y", 175);
    expect(wheel(el, { deltaY: 300 }).defaultPrevented).toBe(true);
    runFrames(1);
    expect(el.scrollTop).toBeGreaterThan(0);
    expect(el.scrollTop).toBeLessThan(300);
    wheel(el, { deltaY: 300 });
    runFrames(200);
    expect(el.scrollTop).toBe(600);
    glide.destroy();
  });

  it.each<[string, WheelEventInit]>([
    ["pinch zoom", { deltaY: 100, ctrlKey: true }],
    ["a turn the other axis owns", { deltaX: 100 }],
  ])("leaves %s alone", (_, init) => {
    const el = scroller(500, 5000);
    attachGlide(el, "y", 175);
    expect(wheel(el, init).defaultPrevented).toBe(false);
  });

  it("lets a scrollable editor inside take the wheel until it reaches its end", () => {
    const el = scroller(500, 5000);
    const inner = scroller(100, 300);
    el.appendChild(inner);
    attachGlide(el, "y", 175);
    expect(wheel(inner, { deltaY: 50 }).defaultPrevented).toBe(false);
    inner.scrollTop = 200;
    expect(wheel(inner, { deltaY: 50 }).defaultPrevented).toBe(true);
  });

  it("takes nothing at the end of the range and stops on a press", () => {
    const el = scroller(500, 5000);
    attachGlide(el, "y", 175);
    expect(wheel(el, { deltaY: -50 }).defaultPrevented).toBe(false);
    wheel(el, { deltaY: 400 });
    runFrames(1);
    const at = el.scrollTop;
    el.dispatchEvent(new Event("pointerdown"));
    runFrames(50);
    expect(el.scrollTop).toBe(at);
  });

  it("stops when something else moves the area", () => {
    const el = scroller(500, 5000);
    attachGlide(el, "y", 175);
    wheel(el, { deltaY: 400 });
    runFrames(1);
    el.scrollTop = 3000;
    el.dispatchEvent(new Event("scroll"));
    runFrames(50);
    expect(el.scrollTop).toBe(3000);
  });
});
