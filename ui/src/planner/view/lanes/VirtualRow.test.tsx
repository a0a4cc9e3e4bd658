// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { VirtualRow, type RowItem } from "./VirtualRow";

const t = testRoot();

/** The engine's observers, told by the test where the row stands. */
class FakeObserver {
  static all: FakeObserver[] = [];
  constructor(
    readonly report: (entries: Partial<IntersectionObserverEntry>[]) => void,
    readonly options: IntersectionObserverInit = {},
  ) {
    FakeObserver.all.push(this);
  }
  observe() {}
  disconnect() {}
}

/** Frames and idle time run only when the test says so. */
const pending: { frames: (() => void)[]; idle: (() => void)[] } = { frames: [], idle: [] };

function runFrames() {
  act(() => {
    for (let i = 0; i < 2; i++) pending.frames.splice(0).forEach((run) => run());
  });
}

function runIdle() {
  act(() => pending.idle.splice(0).forEach((run) => run()));
}

beforeEach(() => {
  FakeObserver.all = [];
  pending.frames = [];
  pending.idle = [];
  vi.stubGlobal("IntersectionObserver", FakeObserver);
  vi.stubGlobal("requestAnimationFrame", (run: () => void) => pending.frames.push(run));
  vi.stubGlobal("cancelAnimationFrame", () => {});
  vi.stubGlobal("requestIdleCallback", (run: () => void) => pending.idle.push(run));
  vi.stubGlobal("cancelIdleCallback", () => {});
  vi.stubGlobal("innerWidth", 1000);
});

afterEach(() => vi.unstubAllGlobals());

const items: RowItem[] = Array.from({ length: 40 }, (_, i) => ({ key: i, width: 200, render: () => <span className="cell">{i}</span> }));

function draw(look: string) {
  act(() => t.root.render(<VirtualRow items={items} estimateHeight={300} look={look} initiallyNear />));
}

/** Tells the row where it stands: near the view always, and on the screen or wholly below it. */
function standAt(place: "on" | "below") {
  const root = { top: 0, bottom: 500 } as DOMRectReadOnly;
  act(() => {
    for (const o of FakeObserver.all) {
      const near = o.options.rootMargin !== undefined;
      const on = near || place === "on";
      o.report([{ isIntersecting: on, rootBounds: root, boundingClientRect: { top: on ? 100 : 900 } as DOMRectReadOnly }]);
    }
  });
}

const cells = () => t.host.querySelectorAll(".cell").length;

describe("a lane's row when its cards change their look", () => {
  it("draws the cards on the screen first and those beside them once the frame is drawn and the page is idle", () => {
    draw("mini");
    standAt("on");
    const before = cells();
    draw("full");
    expect(cells()).toBeLessThan(before);
    expect(cells()).toBe(5);
    runFrames();
    runIdle();
    expect(cells()).toBe(before);
  });

  it("keeps a row wholly below the view in its place until then, and draws it at once when it comes onto the screen", () => {
    draw("mini");
    standAt("below");
    expect(cells()).toBeGreaterThan(0);
    draw("full");
    expect(cells()).toBe(0);
    expect(t.host.querySelector(".qm-lane-row-far")).not.toBeNull();
    standAt("on");
    expect(cells()).toBeGreaterThan(5);
  });

  it("draws a held row at once when the board scrolls", () => {
    act(() =>
      t.root.render(
        <main className="qm-board">
          <VirtualRow items={items} estimateHeight={300} look="mini" initiallyNear />
        </main>,
      ),
    );
    standAt("below");
    act(() =>
      t.root.render(
        <main className="qm-board">
          <VirtualRow items={items} estimateHeight={300} look="full" initiallyNear />
        </main>,
      ),
    );
    expect(cells()).toBe(0);
    act(() => {
      t.host.querySelector(".qm-board")!.dispatchEvent(new Event("scroll"));
    });
    expect(cells()).toBeGreaterThan(5);
  });

  it("draws everything near as before when only what it shows changes", () => {
    draw("mini");
    standAt("on");
    const before = cells();
    act(() => t.root.render(<VirtualRow items={items.slice(1)} estimateHeight={300} look="mini" initiallyNear />));
    expect(cells()).toBe(before);
  });
});
