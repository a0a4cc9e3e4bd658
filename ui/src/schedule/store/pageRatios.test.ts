import { describe, expect, it } from "vitest";
import type { Board } from "../../planner/model";
import { scriptPageRatios } from "./pageRatios";

/** A board of `scenes` cards, each holding `lines` one-line paragraphs of three words. */
function scriptBoard(id: string, writingStyle: Board["writingStyle"], scenes: number, lines: number): Board {
  const note = Array.from({ length: lines }, (_, i) => `Line ${i} here`).join("\n\n");
  const col = <T>(v: T) => Array.from({ length: scenes }, () => v);
  return {
    id,
    name: id,
    writingStyle,
    slotIds: col(-1),
    slotUids: Array.from({ length: scenes }, (_, i) => `${id}-${i}`),
    titles: col("Scene"),
    notes: col(note),
    slotModes: col("writing"),
  } as Board;
}

describe("words per page of the scripts", () => {
  // Each paragraph takes its line and a blank one, so 270 paragraphs fill ten pages of 54 lines.
  it.each([
    ["a screenplay of about ten pages", scriptBoard("s", "script", 3, 90), { "ns:s": 81 }],
    ["a stage play of about ten pages", scriptBoard("p", "play", 3, 90), { "ns:p": 81 }],
    ["a screenplay under five pages", scriptBoard("s", "script", 1, 60), {}],
    ["a screenplay without words", scriptBoard("s", "script", 3, 0), {}],
    ["a prose board", scriptBoard("n", "book", 3, 90), {}],
  ])("%s", (_, b, expected: Record<string, number>) => {
    const ratios = scriptPageRatios("ns", [b]);
    expect(Object.keys(ratios)).toEqual(Object.keys(expected));
    for (const [key, near] of Object.entries(expected)) expect(Math.abs(ratios[key] - near)).toBeLessThanOrEqual(10);
  });
});
