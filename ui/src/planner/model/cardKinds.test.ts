import { describe, expect, it } from "vitest";
import { isCardKind, isNonStoryCard, isSceneCard, psychCardIdOf, psychKindOf } from "./cardKinds";

describe("card kinds", () => {
  it("stores psychology card 42 as -100042 and reads it back", () => {
    expect(psychKindOf(42)).toBe(-100042);
    expect(psychCardIdOf(-100042)).toBe(42);
    expect(psychCardIdOf(-5)).toBeNull();
  });

  it.each([
    [1, true, false, true],
    [-1, true, false, true],
    [-2, false, false, true],
    [-8, false, true, true],
    [-9, false, true, true],
    [-10, true, false, true],
    [-100000, true, false, true],
    [-11, true, false, false],
    [null, false, false, false],
  ])("kind %j: scene %s, non-story %s, valid %s", (kind, scene, nonStory, valid) => {
    expect(isSceneCard(kind)).toBe(scene);
    expect(isNonStoryCard(kind)).toBe(nonStory);
    expect(isCardKind(kind)).toBe(valid);
  });
});
