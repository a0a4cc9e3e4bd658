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

  describe("on a board, where the lanes above move a row", () => {
    // The rows stand where their lanes' tops say; a render reads the tops drawn before it, and
    // what runs once it is committed reads the new ones.
    beforeEach(() => {
      vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
        if (this.classList.contains("qm-board")) return { top: 0, bottom: 500 } as DOMRect;
        const top = Number(this.closest<HTMLElement>("[data-top]")?.dataset.top ?? 0);
        return { top, bottom: top + 250 } as DOMRect;
      });
    });
    afterEach(() => vi.restoreAllMocks());

    /** Two lanes of one board at the given tops, the view 500 px high. */
    function board(look: string, estimate: number, tops: readonly number[]) {
      act(() =>
        t.root.render(
          <main className="qm-board">
            {tops.map((top, i) => (
              <section key={i} data-top={top} data-lane={i}>
                <VirtualRow items={items} estimateHeight={estimate} look={look} initiallyNear />
              </section>
            ))}
          </main>,
        ),
      );
    }
    const drawnLanes = () => [0, 1].filter((i) => t.host.querySelector(`[data-lane="${i}"] .cell`) !== null);

    it.each([
      {
        change: "taller cards push a row on the screen below it",
        from: ["mini", 300, [50, 300]],
        to: ["full", 600, [50, 650]],
        drawn: [0],
      },
      {
        change: "shorter cards bring a row below the screen onto it",
        from: ["full", 600, [50, 700]],
        to: ["mini", 300, [50, 400]],
        drawn: [0, 1],
      },
      { change: "a row stays on the screen", from: ["mini", 300, [50, 300]], to: ["full", 400, [50, 400]], drawn: [0, 1] },
    ] as const)("draws at once only the rows on the screen after the change: $change", ({ from, to, drawn }) => {
      board(from[0], from[1], from[2]);
      board(to[0], to[1], to[2]);
      expect(drawnLanes()).toEqual(drawn);
      runFrames();
      runIdle();
      expect(drawnLanes()).toEqual([0, 1]);
    });

    it("draws a row at once when it lands on the screen after all", () => {
      board("mini", 300, [50, 300]);
      board("full", 600, [50, 450]);
      expect(drawnLanes()).toEqual([0, 1]);
    });

    it("leaves the cards beside the view for idle time when the change itself brings a drawn row onto the screen", () => {
      board("full", 600, [50, 700]);
      board("mini", 300, [50, 400]);
      const onScreen = cells();
      standAt("on");
      expect(cells()).toBe(onScreen);
      runFrames();
      runIdle();
      expect(cells()).toBeGreaterThan(onScreen);
    });
  });
});
