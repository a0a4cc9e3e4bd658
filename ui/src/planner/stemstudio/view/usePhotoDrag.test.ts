import { describe, expect, it } from "vitest";
import { movedCrop, zoomedCrop } from "./usePhotoDrag";

const start = { zoom: 1, cx: 0.5, cy: 0.5 };

describe("moving a card's photo", () => {
  it.each([
    // Dragging the photo right by a tenth of its drawn width shows more of its left.
    [10, 0, { zoom: 1, cx: 0.4, cy: 0.5 }],
    [0, -50, { zoom: 1, cx: 0.5, cy: 0.75 }],
    // Never past an edge of the photo.
    [-500, 500, { zoom: 1, cx: 1, cy: 0 }],
  ])("by %i, %i pixels", (dx, dy, crop) => {
    const moved = movedCrop(start, dx, dy, { w: 100, h: 200 });
    expect(moved.cx).toBeCloseTo(crop.cx);
    expect(moved.cy).toBeCloseTo(crop.cy);
  });

  it.each([
    [-100, Math.E],
    [100, 1],
    [-1000, 4],
  ])("zooms by a scroll of %i to %f", (scroll, zoom) => {
    expect(zoomedCrop(start, scroll).zoom).toBeCloseTo(zoom);
  });
});
