import { describe, expect, it } from "vitest";
import { apartAt, apartGaps, apartThreshold, awayAt, awayShown, bothPresent, type StepCast } from "./timelineGaps";

/** Steps from a picture: "x" where the pair (or the character) is present. */
const row = (picture: string) => [...picture].map((c) => c === "x");
const steps = (casts: string[][]): StepCast[] => casts.map((chars, i) => ({ label: `Ch ${i + 1}`, chars }));

describe("apart on the timeline", () => {
  it.each([
    [4, 3],
    [12, 3],
    [14, 4],
    [20, 5],
  ])("%i steps need a gap of %i", (n, want) => {
    expect(apartThreshold(n)).toBe(want);
  });

  it.each([
    ["with 12 steps a gap of 3 is apart", "xx...xxxxxxx", [{ from: 1, to: 5, length: 3 }]],
    ["with 12 steps a gap of 2 is not", "xx..xxxxxxxx", []],
    ["with 16 steps a gap of 3 is not (it needs 4)", "x...xxxxxxxxxxxx", []],
    ["absence before the first or after the last meeting is no gap", "....xx......", []],
  ])("%s", (_, picture, want) => {
    expect(apartGaps(row(picture))).toEqual(want);
  });

  it("tells how far into the gap a step lies, and nothing at the ends of the gap", () => {
    const together = row("xx...xxxxxxx");
    expect(apartAt(together, 2)).toEqual({ k: 1, gap: { from: 1, to: 5, length: 3 } });
    expect(apartAt(together, 4)?.k).toBe(3);
    expect(apartAt(together, 1)).toBeNull();
    expect(apartAt(together, 5)).toBeNull();
  });

  it("reads both present from the steps' casts", () => {
    expect(bothPresent(steps([["A", "B"], ["A"], ["B", "C", "A"]]), "A", "B")).toEqual([true, false, true]);
  });
});

describe("away at a step", () => {
  // 10 steps: away needs max(3, round(1.2)) = 3 steps.
  const cast = steps([["A", "B", "C"], ["A", "B"], ["B"], ["B"], ["B"], ["A", "B", "C"], ["B", "C"], ["B"], ["B"], ["B", "C"]]);

  it("lists main characters absent long enough between appearances, most away first", () => {
    expect(awayAt(cast, ["A", "B", "C", "D"], 3)).toEqual([
      { name: "C", steps: 4, lastSeen: "Ch 1", backIn: "Ch 6" },
      { name: "A", steps: 3, lastSeen: "Ch 2", backIn: "Ch 6" },
    ]);
  });

  it("leaves out a character who never comes back or was away too briefly", () => {
    expect(awayAt(cast, ["A", "C"], 7).map((a) => a.name)).toEqual([]);
    expect(awayAt(cast, ["A", "C"], 8).map((a) => a.name)).toEqual([]);
  });

  it("shows three and counts the rest", () => {
    const many = ["a", "b", "c", "d", "e"].map((name) => ({ name, steps: 3, lastSeen: "", backIn: "" }));
    expect(awayShown(many)).toMatchObject({ more: 2, shown: many.slice(0, 3) });
  });
});
