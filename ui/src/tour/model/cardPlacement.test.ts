import { describe, expect, it } from "vitest";
import { padBox, placeTourCard, type Box, type TourPlacement } from "./cardPlacement";

const VIEW = { width: 1200, height: 800 };
const box = (left: number, top: number, width = 100, height = 40): Box => ({ left, top, width, height });

describe("the tour card beside its target", () => {
  it.each<[string, TourPlacement, Box | null, { left: number; top: number }]>([
    ["centre ignores the target", "center", box(0, 0), { left: 380, top: 300 }],
    ["a missing target stands in the centre", "bottom", null, { left: 380, top: 300 }],
    ["bottom: 20 px below, centred on the target", "bottom", box(500, 100), { left: 330, top: 160 }],
    ["bottom near the window's foot is lifted inside it", "bottom", box(500, 700), { left: 330, top: 584 }],
    ["bottom at the left edge keeps 16 px", "bottom", box(0, 100), { left: 16, top: 160 }],
    ["bottom at the right edge keeps 16 px", "bottom", box(1150, 100), { left: 744, top: 160 }],
    ["top: 20 px above", "top", box(500, 400), { left: 330, top: 180 }],
    ["top near the window's head keeps 16 px", "top", box(500, 50), { left: 330, top: 16 }],
    ["right: 20 px to the right, centred on it", "right", box(100, 300), { left: 220, top: 220 }],
    ["right that would pass the edge goes left of the target", "right", box(800, 300), { left: 340, top: 220 }],
    ["right high up keeps 16 px from the top", "right", box(100, 0, 100, 20), { left: 220, top: 16 }],
    ["left: 20 px to the left", "left", box(700, 300), { left: 240, top: 220 }],
    ["left at the window's edge keeps 16 px", "left", box(100, 700), { left: 16, top: 584 }],
  ])("%s", (_, placement, target, at) => {
    expect(placeTourCard(placement, target, 200, VIEW)).toEqual(at);
  });

  it("pads the target on every side", () => {
    expect(padBox(box(10, 20, 30, 40), 8)).toEqual({ left: 2, top: 12, width: 46, height: 56 });
  });
});
