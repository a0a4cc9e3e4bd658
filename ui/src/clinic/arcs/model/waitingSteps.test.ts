import { describe, expect, it } from "vitest";
import { moveWaitingStep, orderWaitingSteps, placedOutOfWaiting, waitAfterMap, waitAfterWithout, type StepCell } from "./waitingSteps";

const story = (slot: number, uid: string, stack: number | null = null): StepCell => ({ slot, stack, uid, waiting: false });
const waits = (stack: number, uid: string): StepCell => ({ slot: 9, stack, uid, waiting: true });
const uids = (cells: StepCell[]) => cells.map((c) => c.uid);

describe("orderWaitingSteps", () => {
  const s1 = story(1, "s1");
  const s2 = story(3, "s2");
  const s3 = story(5, "s3");
  it.each([
    ["sorted by slot, then the slot card before its stack", [story(4, "b", 0), story(4, "a"), story(2, "c")], null, ["c", "a", "b"]],
    ["a beat added between the second and third steps is listed there", [s3, waits(0, "w"), s1, s2], { w: "s2" }, ["s1", "s2", "w", "s3"]],
    ["a null entry puts the beat first", [s1, waits(0, "w")], { w: null }, ["w", "s1"]],
    [
      "two beats after one step keep the order they were put back in",
      [s1, s2, waits(0, "w1"), waits(1, "w2")],
      { w1: "s1", w2: "s1" },
      ["s1", "w1", "w2", "s2"],
    ],
    [
      "a beat after a waiting beat is placed in a later round",
      [s1, s2, waits(0, "w2"), waits(1, "w1")],
      { w2: "w1", w1: "s1" },
      ["s1", "w1", "w2", "s2"],
    ],
    ["a beat without an entry comes last", [s1, waits(0, "w"), s2], {}, ["s1", "s2", "w"]],
    ["a beat after a step that is gone comes last", [s1, waits(0, "w"), s2], { w: "gone" }, ["s1", "s2", "w"]],
    ["a second null-entry beat goes behind the first", [s1, waits(0, "a"), waits(1, "b")], { a: null, b: null }, ["a", "b", "s1"]],
  ])("%s", (_, cells, waitAfter, expected) => {
    expect(uids(orderWaitingSteps(cells, waitAfter))).toEqual(expected);
  });

  it("keeps a beat right after the beat it follows, ahead of that beat's later siblings", () => {
    const cells = [s1, s2, waits(0, "a"), waits(1, "b"), waits(2, "c")];
    expect(uids(orderWaitingSteps(cells, { a: "s1", b: "s1", c: "a" }))).toEqual(["s1", "a", "c", "b", "s2"]);
    // Put back in the other order, b still goes behind a and a's follower.
    const swapped = [s1, s2, waits(0, "a"), waits(1, "c"), waits(2, "b")];
    expect(uids(orderWaitingSteps(swapped, { a: "s1", b: "s1", c: "a" }))).toEqual(["s1", "a", "c", "b", "s2"]);
  });
});

describe("recording and moving the order", () => {
  const ordered = [
    story(1, "s1"),
    { slot: 9, stack: 0, uid: "w", waiting: true },
    story(3, "s2"),
    { slot: 9, stack: 1, uid: "v", waiting: true },
  ];

  it("maps each waiting uid to the uid before it, null for the first", () => {
    expect(waitAfterMap(ordered)).toEqual({ w: "s1", v: "s2" });
    expect(waitAfterMap([{ uid: "w", waiting: true }, story(1, "s1")])).toEqual({ w: null });
    expect(waitAfterMap([story(1, "s1")])).toBeNull();
  });

  it.each([
    ["w", "earlier", { w: null, v: "s2" }],
    ["w", "later", { w: "s2", v: "w" }],
    ["v", "later", undefined],
    ["s1", "later", undefined],
  ] as const)("moves %s %s", (uid, dir, expected) => {
    expect(moveWaitingStep(ordered, uid, dir)).toEqual(expected);
  });

  it("reads the moved order back as the same list", () => {
    const next = moveWaitingStep(ordered, "v", "earlier")!;
    const cells = [story(1, "s1"), story(3, "s2"), waits(0, "w"), waits(1, "v")];
    expect(uids(orderWaitingSteps(cells, next))).toEqual(["s1", "w", "v", "s2"]);
  });

  it("drops a placed beat's entry, and recomputes the map without a removed one", () => {
    expect(placedOutOfWaiting({ w: "s1", v: "w" }, "w")).toEqual({ v: "w" });
    expect(placedOutOfWaiting({ w: "s1" }, "w")).toBeNull();
    expect(waitAfterWithout(ordered, "w")).toEqual({ v: "s2" });
  });
});
