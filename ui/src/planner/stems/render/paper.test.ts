import { describe, expect, it } from "vitest";
import { coverRect, fnv1a } from "./paper";

const card = { width: 100, height: 200 };
const photo = { width: 400, height: 200 };

describe("a photo over a card", () => {
  it.each([
    // Covering the card's height, the photo is 400 wide: centred, it shows its middle.
    [
      { zoom: 1, cx: 0.5, cy: 0.5 },
      { x: -150, y: 0, w: 400, h: 200 },
    ],
    // A centre near the edge stops where the photo's edge meets the card's.
    [
      { zoom: 1, cx: 0, cy: 0.5 },
      { x: 0, y: 0, w: 400, h: 200 },
    ],
    [
      { zoom: 1, cx: 1, cy: 0.5 },
      { x: -300, y: 0, w: 400, h: 200 },
    ],
    // Zoomed twice, the same centre; a zoom past 4 is held at 4.
    [
      { zoom: 2, cx: 0.5, cy: 0.5 },
      { x: -350, y: -100, w: 800, h: 400 },
    ],
    [
      { zoom: 9, cx: 0.5, cy: 0.5 },
      { x: -750, y: -300, w: 1600, h: 800 },
    ],
  ])("with the crop %j is drawn at %j", (crop, rect) => {
    expect(coverRect(card, photo, crop)).toEqual(rect);
  });

  it("seeds a stem's cloudy edge by the 32-bit FNV-1a hash of its id", () => {
    expect([fnv1a(""), fnv1a("a")]).toEqual([0x811c9dc5, 0xe40c292c]);
  });
});
