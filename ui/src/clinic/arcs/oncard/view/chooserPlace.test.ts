import { describe, expect, it } from "vitest";
import { PLANTS_FIT, QUESTIONS_FIT, chooserPlace } from "./chooserPlace";

describe("where a chooser opens", () => {
  const view = { width: 1200, height: 800 };
  it.each([
    ["under the button with room below", PLANTS_FIT, { left: 100, top: 200, bottom: 220 }, { left: 100, top: 224, maxHeight: 480 }],
    ["under it, no taller than the room left", PLANTS_FIT, { left: 100, top: 500, bottom: 520 }, { left: 100, top: 524, maxHeight: 268 }],
    ["above it with less than 200 px below", PLANTS_FIT, { left: 100, top: 610, bottom: 630 }, { left: 100, bottom: 194, maxHeight: 480 }],
    ["questions need 220 px below", QUESTIONS_FIT, { left: 100, top: 570, bottom: 590 }, { left: 100, bottom: 234, maxHeight: 558 }],
    ["kept inside the right edge", QUESTIONS_FIT, { left: 1100, top: 10, bottom: 30 }, { left: 824, top: 34, maxHeight: 560 }],
  ])("%s", (_n, fit, anchor, place) => {
    expect(chooserPlace(anchor, view, fit)).toEqual(place);
  });
  it("caps the height at the window's share", () => {
    expect(chooserPlace({ left: 0, top: 0, bottom: 10 }, { width: 900, height: 500 }, PLANTS_FIT).maxHeight).toBe(390);
  });
});
