import { describe, expect, it } from "vitest";
import { resizedZone } from "./zoneResize";

const box = { x: 0, y: 0, w: 200, h: 150 };

describe("a box zone resized by a handle", () => {
  it.each([
    ["the east edge out", "e", 40, 99, { x: 0, y: 0, w: 240, h: 150 }],
    ["the north-west corner in", "nw", 30, 20, { x: 30, y: 20, w: 170, h: 130 }],
    ["the south edge, never below 90", "s", 0, -500, { x: 0, y: 0, w: 200, h: 90 }],
    ["the west edge past the east one, stopping at 90", "w", 400, 0, { x: 110, y: 0, w: 90, h: 150 }],
    ["the north-east corner", "ne", -20, -10, { x: 0, y: -10, w: 180, h: 160 }],
  ] as const)("%s", (_, handle, dx, dy, expected) => {
    expect(resizedZone(box, handle, dx, dy)).toEqual(expected);
  });
});
