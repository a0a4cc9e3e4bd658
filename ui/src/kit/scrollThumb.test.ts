import { describe, expect, it } from "vitest";
import { scrollForThumbTravel, thumbGeometry, type ScrollFrame } from "./scrollThumb";

const frame = (contentHeight: number, viewHeight = 600): ScrollFrame => ({ contentHeight, viewHeight, top: 0, inset: 0 });

describe("the overlay thumb", () => {
  it.each([
    ["content that fits", frame(600), 0, null],
    ["three views tall, at the top", frame(1800), 0, { track: 600, length: 200, top: 0 }],
    ["three views tall, halfway", frame(1800), 600, { track: 600, length: 200, top: 200 }],
    ["three views tall, at the end", frame(1800), 1200, { track: 600, length: 200, top: 400 }],
    ["a long beat keeps the smallest thumb", frame(600 * 100), 0, { track: 600, length: 32, top: 0 }],
    ["scrolled past the end stays on the track", frame(1800), 9000, { track: 600, length: 200, top: 400 }],
  ])("%s", (_what, f, scrollTop, geometry) => {
    expect(thumbGeometry(f, scrollTop, 32)).toEqual(geometry);
  });

  it("drags the content in proportion to the thumb's free track", () => {
    // 400 px of free track stands for 1,200 px of content.
    expect(scrollForThumbTravel(frame(1800), 100, 32)).toBe(300);
    expect(scrollForThumbTravel(frame(600), 100, 32)).toBe(0);
  });
});
