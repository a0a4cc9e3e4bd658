import { describe, expect, it } from "vitest";
import { smallContent } from "../testing/guideFixture";
import { nextGuideOf, placeOfHash } from "./guideTarget";

const content = smallContent();

describe("the place a hash names", () => {
  it.each([
    ["", "tour", null],
    ["#", "tour", null],
    ["#no-such-guide", "tour", null],
    ["#no-such-guide/s02", "tour", null],
    ["#reports", "reports", null],
    ["#reports/s04", "reports", "s04"],
    ["reports/s04", "reports", "s04"],
    ["#reports/s09", "reports", null],
    ["#beat-writer/s01", "beat-writer", "s01"],
    ["#reports%2Fs02", "reports", "s02"],
    ["#%E0%A4%A", "tour", null],
  ])("%j shows %s at step %s", (hash, guideId, stepId) => {
    const place = placeOfHash(content, hash);
    expect([place.guide.id, place.stepId]).toEqual([guideId, stepId]);
  });
});

describe("the guide after a guide", () => {
  it.each([
    ["tour", "reports", "Next"],
    ["reports", "beat-writer", "Next, in Writing"],
  ])("after %s comes %s under %j", (id, nextId, heading) => {
    const next = nextGuideOf(content, id);
    expect([next?.guide.id, next?.heading]).toEqual([nextId, heading]);
  });

  it("has none after the last guide", () => {
    expect(nextGuideOf(content, "beat-writer")).toBeNull();
  });
});
