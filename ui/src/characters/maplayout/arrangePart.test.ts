import { describe, expect, it } from "vitest";
import { arrangeCharacterMap, arrangePart, bestOfRounds, bestPart, type PartAnswer } from "./arrangeCharacterMap";
import type { LayoutModel } from "./layoutModel";
import { generatedCast, modelOf } from "./testing/castModel";

const ARRANGING = 60_000;

/** The answer of an arrangement split over `parts` workers, put together as the page does. */
function inParts(model: LayoutModel, parts: number): PartAnswer {
  const round = (r: 0 | 1) => bestPart(Array.from({ length: parts }, (_, part) => arrangePart(structuredClone(model), r, part, parts)));
  const first = round(0)!;
  return first.score === 0 ? first : bestOfRounds(first, round(1));
}

describe("an arrangement split into parts answers as the whole does", () => {
  // Casts whose first round finds no clean try (so the second runs), and one that settles at once.
  const casts: [string, LayoutModel][] = [
    ["onion 40", generatedCast(40, 70, 4, "onion", 11)],
    ["top-down 40", generatedCast(40, 70, 4, "topdown", 11)],
    ["top-down 24", generatedCast(24, 30, 3, "topdown", 2)],
    ["a lone character", modelOf(["Ann"])],
  ];
  it.each(casts)(
    "%s, in 1, 3 and 5 parts",
    (_, model) => {
      const whole = arrangeCharacterMap(structuredClone(model));
      for (const parts of [1, 3, 5]) expect(inParts(model, parts).answer).toStrictEqual(whole);
    },
    ARRANGING,
  );

  it("a part with no tries answers null, and equal scores keep the earlier try", () => {
    // A lone character has one try per scale, seven in all.
    expect(arrangePart(modelOf(["Ann"]), 0, 8, 10)).toBeNull();
    const answer = arrangeCharacterMap(modelOf(["Ann"]));
    const at = (index: number, score: number): PartAnswer => ({ index, score, answer });
    expect(bestPart([null, at(4, 2), at(1, 2), at(3, 5)])).toEqual(at(1, 2));
    expect(bestPart([null, null])).toBeNull();
    expect(bestOfRounds(at(7, 3), at(0, 3))).toEqual(at(7, 3));
    expect(bestOfRounds(at(7, 3), at(0, 2))).toEqual(at(0, 2));
    expect(bestOfRounds(at(7, 3), null)).toEqual(at(7, 3));
  });
});
