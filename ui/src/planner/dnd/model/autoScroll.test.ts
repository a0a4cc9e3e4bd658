import { describe, expect, it } from "vitest";
import { autoScrollStep, type AutoScrollInput } from "./autoScroll";

const BASE: AutoScrollInput = {
  x: 500,
  y: 400,
  width: 1000,
  height: 800,
  topBandBottom: 100,
  dockTop: null,
  dockPinned: false,
  seenMiddle: false,
};

describe("autoScrollStep", () => {
  it.each<[string, Partial<AutoScrollInput>, { dx: number; dy: number }]>([
    ["the middle of the window stays still", {}, { dx: 0, dy: 0 }],
    ["at the left edge it scrolls left at full speed", { x: 0 }, { dx: -18, dy: 0 }],
    ["halfway into the left zone at half speed", { x: 40 }, { dx: -9, dy: 0 }],
    ["near the right edge it scrolls right", { x: 980 }, { dx: 13.5, dy: 0 }],
    ["just below the toolbar it scrolls up at full speed", { y: 100 }, { dx: 0, dy: -18 }],
    ["halfway into the top zone at half speed", { y: 140 }, { dx: 0, dy: -9 }],
    ["with the dock pinned the top speed is halved", { y: 100, dockPinned: true }, { dx: 0, dy: -9 }],
    ["near the bottom it scrolls down", { y: 780 }, { dx: 0, dy: 13.5 }],
    ["just above the dock it scrolls down", { y: 590, dockTop: 600 }, { dx: 0, dy: 15.75 }],
    ["over the dock nothing scrolls vertically", { y: 650, dockTop: 600, x: 0 }, { dx: -18, dy: 0 }],
    [
      "with a pinned dock the bottom waits until the pointer has been in the middle",
      { y: 590, dockTop: 600, dockPinned: true },
      { dx: 0, dy: 0 },
    ],
    [
      "with a pinned dock, after the middle, the bottom scrolls",
      { y: 590, dockTop: 600, dockPinned: true, seenMiddle: true },
      { dx: 0, dy: 15.75 },
    ],
  ])("%s", (_name, patch, expected) => {
    const step = autoScrollStep({ ...BASE, ...patch });
    expect(step.dx).toBeCloseTo(expected.dx);
    expect(step.dy).toBeCloseTo(expected.dy);
  });
});
