import { describe, expect, it } from "vitest";
import { placeCard, type PlacementInput } from "./cardPlacement";

const WINDOW = { width: 1200, height: 800 };
const at = (pointerX: number, top: number, bottom: number, cardHeight = 100, topMargin = 36): PlacementInput => ({
  anchor: { top, bottom },
  pointerX,
  cardHeight,
  window: WINDOW,
  topMargin,
});

describe("where a hover card stands", () => {
  it.each([
    ["centred on the pointer, 6 px under the control", at(600, 40, 80), { left: 470, top: 86, above: false }],
    ["kept 8 px inside the left edge", at(20, 40, 80), { left: 8, top: 86, above: false }],
    ["kept 8 px inside the right edge", at(1195, 40, 80), { left: 1200 - 8 - 260, top: 86, above: false }],
    ["just fitting above the bottom edge less 8 px", at(600, 600, 686), { left: 470, top: 692, above: false }],
    ["above a control near the bottom", at(600, 650, 690), { left: 470, top: 544, above: true }],
    ["not above the desktop's top margin", at(600, 60, 740, 120), { left: 470, top: 36, above: true }],
    ["not above 8 px off the desktop", at(600, 60, 740, 120, 8), { left: 470, top: 8, above: true }],
    ["the top margin first for a card taller than the window", at(600, 40, 80, 900), { left: 470, top: 36, above: true }],
  ])("%s", (_name, input, expected) => {
    expect(placeCard(input)).toEqual(expected);
  });
});
