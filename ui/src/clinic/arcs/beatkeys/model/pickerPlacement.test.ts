import { describe, expect, it } from "vitest";
import { pickerPlace } from "./pickerPlacement";

describe("where the picker opens", () => {
  it.each([
    ["below, with all its height", { left: 100, top: 80, bottom: 100 }, { left: 100, top: 104, maxHeight: 520 }],
    [
      "below, when the room below is at least the room above",
      { left: 100, top: 300, bottom: 320 },
      { left: 100, top: 324, maxHeight: 468 },
    ],
    ["above, when there is more room there", { left: 100, top: 700, bottom: 720 }, { left: 100, bottom: 104, maxHeight: 520 }],
    ["above, no higher than 36 px from the top", { left: 100, top: 500, bottom: 720 }, { left: 100, bottom: 304, maxHeight: 460 }],
    ["kept 8 px from the right edge", { left: 1200, top: 80, bottom: 100 }, { left: 892, top: 104, maxHeight: 520 }],
    ["kept 8 px from the left edge", { left: -20, top: 80, bottom: 100 }, { left: 8, top: 104, maxHeight: 520 }],
    ["at least 36 px from the top", { left: 100, top: 0, bottom: 10 }, { left: 100, top: 36, maxHeight: 520 }],
  ])("%s", (_what, anchor, place) => {
    expect(pickerPlace(anchor, 1280, 800)).toEqual(place);
  });
});
