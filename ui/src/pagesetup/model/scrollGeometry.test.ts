import { describe, expect, it } from "vitest";
import { scrollForThumbTravel, scrollForTrackClick, thumbGeometry, wheelPixels, type ScrollFrame } from "./scrollGeometry";

const frame = (contentHeight: number, viewHeight = 800, top = 28, inset = 0): ScrollFrame => ({ contentHeight, viewHeight, top, inset });

describe("thumbGeometry", () => {
  it.each([
    ["a page no taller than the window", frame(800), 0, null],
    ["twice the window, at the top", frame(1600), 0, { track: 772, length: 386, top: 0 }],
    ["twice the window, at the bottom", frame(1600), 800, { track: 772, length: 386, top: 386 }],
    ["a long page keeps the smallest thumb", frame(80000), 0, { track: 772, length: 40, top: 0 }],
    ["the shelf's inset shortens the track", frame(1600, 800, 28, 100), 800, { track: 672, length: 336, top: 336 }],
    ["an overscrolled page stays in the track", frame(1600), 5000, { track: 772, length: 386, top: 386 }],
  ])("%s", (_what, f, scrollTop, geometry) => {
    expect(thumbGeometry(f, scrollTop)).toEqual(geometry);
  });
});

describe("moving by the bar and the wheel", () => {
  it("moves the page by the thumb's travel over its free track", () => {
    // Track 772, thumb 386: 386 px of travel cover the 800 px the page can move.
    expect(scrollForThumbTravel(frame(1600), 193)).toBeCloseTo(400);
    expect(scrollForThumbTravel(frame(800), 100)).toBe(0);
  });

  it("sends a click on the track to the same share of the page", () => {
    expect(scrollForTrackClick(frame(1800), 386, 772)).toBe(500);
    expect(scrollForTrackClick(frame(1800), 10, 0)).toBe(0);
  });

  it.each([
    [3, 0, 3],
    [3, 1, 48],
    [1, 2, 800],
    [-2, 1, -32],
  ])("turns a delta of %d in mode %d into %d px", (delta, mode, px) => {
    expect(wheelPixels(delta, mode, 800)).toBe(px);
  });
});
