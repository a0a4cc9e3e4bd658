import { describe, expect, it } from "vitest";
import { gapGate, gapListText, pressCompile, withGapTotal, type GapGate } from "./gapGate";

type Step = { press: true } | { gaps: number };

function run(start: number, steps: Step[]): boolean[] {
  let gate: GapGate = gapGate(start);
  const goes: boolean[] = [];
  for (const step of steps) {
    if ("gaps" in step) gate = withGapTotal(gate, step.gaps);
    else {
      const r = pressCompile(gate);
      gate = r.gate;
      goes.push(r.go);
    }
  }
  return goes;
}

describe("compiling with open gaps", () => {
  it.each<[string, number, Step[], boolean[]]>([
    ["no gaps compile at the first press", 0, [{ press: true }], [true]],
    ["open gaps need two presses", 2, [{ press: true }, { press: true }], [false, true]],
    ["a change of the gaps re-arms the warning", 2, [{ press: true }, { gaps: 1 }, { press: true }, { press: true }], [false, false, true]],
    ["the same total again keeps it armed", 2, [{ press: true }, { gaps: 2 }, { press: true }], [false, true]],
    ["gaps all filled after arming compile at once", 2, [{ press: true }, { gaps: 0 }, { press: true }], [false, true]],
  ])("%s", (_what, start, steps, goes) => {
    expect(run(start, steps)).toEqual(goes);
  });

  it.each([
    [[{ scene: "Quay", count: 1 }], "Quay"],
    [
      [
        { scene: "Quay", count: 3 },
        { scene: "Dawn", count: 1 },
      ],
      "Quay (3) · Dawn",
    ],
    [["A", "B", "C", "D", "E", "F"].map((scene) => ({ scene, count: 1 })), "A · B · C · D · +2 more"],
  ])("lists %j as %s", (gaps, text) => {
    expect(gapListText(gaps)).toBe(text);
  });
});
