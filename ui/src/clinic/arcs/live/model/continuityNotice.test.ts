import { describe, expect, it } from "vitest";
import type { Board, StickyNote } from "../../../../planner/model";
import {
  compareFacts,
  continuityFacts,
  continuityNotes,
  longestIncreasingRun,
  noticeHeading,
  noticeQuestion,
  type ContinuityFacts,
  type FactObject,
} from ".";

describe("the longest increasing run", () => {
  it.each([
    { values: [], run: [] },
    { values: [0, 1, 2, 3], run: [0, 1, 2, 3] },
    // One card moved from the end to the front: the others keep their order.
    { values: [3, 0, 1, 2], run: [1, 2, 3] },
    // One card moved from the front to the end.
    { values: [1, 2, 3, 0], run: [0, 1, 2] },
    { values: [2, 2, 2], run: [2] },
    { values: [0, 4, 1, 2, 3], run: [0, 2, 3, 4] },
  ])("$values", ({ values, run }) => {
    expect(longestIncreasingRun(values)).toEqual(run);
  });
});

const TITLES = { a: "Arrival", b: "The ring", c: "Supper", d: "Night", e: "Dawn" };

function facts(order: string[], over: Partial<ContinuityFacts> = {}): ContinuityFacts {
  return { order, titles: TITLES, days: {}, objects: [], arcs: [], ...over };
}
const ring = (over: Partial<FactObject> = {}): FactObject => ({ id: "o1", name: "The ring", cardUids: ["b", "d"], steps: {}, ...over });

describe("what the notice asks", () => {
  it("a scene moved past a later scene that shares an object gives that scene a check; the others count as unmoved", () => {
    const notice = compareFacts(
      facts(["a", "b", "c", "d", "e"], { objects: [ring()] }),
      facts(["a", "c", "d", "b", "e"], { objects: [ring()] }),
    );
    expect(notice?.checks).toEqual([{ uid: "d", texts: ["Check: \u201cThe ring\u201d moved, and it shares The ring with this scene."] }]);
    expect(noticeHeading(notice!.checks.length)).toBe("This touches 1 later scene");
    expect(noticeQuestion(notice!)).toBe("\u201cThe ring\u201d moved. Add a Continuity task to it to check?");
  });

  it("an object given to someone else asks the later scenes that carry it", () => {
    const before = facts(["a", "b", "c", "d"], { objects: [ring({ steps: { b: { holder: "Mara", event: null } } })] });
    const after = facts(["a", "b", "c", "d"], { objects: [ring({ steps: { b: { holder: "Tomas", event: null } } })] });
    expect(compareFacts(before, after)?.checks).toEqual([
      { uid: "d", texts: ["Check The ring: it is now with Tomas in \u201cThe ring\u201d."] },
    ]);
  });

  it("a cut card asks the later cards that shared with it, and the summary counts the other changes", () => {
    const before = facts(["a", "b", "c", "d"], { objects: [ring()], days: { c: { day: 2, tod: null } } });
    const after = facts(["a", "c", "d"], { objects: [ring({ cardUids: ["d"] })], days: { c: { day: 3, tod: null } } });
    const notice = compareFacts(before, after);
    expect(notice?.checks).toEqual([{ uid: "d", texts: ["Check: \u201cThe ring\u201d was cut, and it shared The ring with this scene."] }]);
    expect(notice?.summary).toBe("\u201cSupper\u201d moved to Day 3, and 1 more change");
  });

  it("a story day moved asks the later cards dated between the old day and the new", () => {
    const days = (c: number) => ({ b: { day: c, tod: null }, c: { day: 3, tod: null }, d: { day: 6, tod: null } });
    const notice = compareFacts(facts(["a", "b", "c", "d"], { days: days(2) }), facts(["a", "b", "c", "d"], { days: days(4) }));
    expect(notice?.checks).toEqual([{ uid: "c", texts: ["Check the timing: \u201cThe ring\u201d is now on Day 4."] }]);
  });

  it("a payoff moved earlier asks the plant's points from there on", () => {
    const plant = (end: string) => ({ key: "plant:p", name: "The key", start: "a", mids: ["c"], end });
    const notice = compareFacts(
      facts(["a", "b", "c", "d", "e"], { arcs: [plant("e")] }),
      facts(["a", "b", "c", "d", "e"], { arcs: [plant("b")] }),
    );
    expect(notice?.checks).toEqual([{ uid: "c", texts: ["Check The key: its payoff is now in \u201cThe ring\u201d."] }]);
  });

  it.each([
    { why: "12 changes still ask", moved: 12, notice: true },
    { why: "13 changes at once say nothing", moved: 13, notice: false },
  ])("$why", ({ moved, notice }) => {
    // `moved` cards each change their object's mark; every one has a later card to check.
    const ids = Array.from({ length: 30 }, (_, i) => `u${i}`);
    const objects = (mark: boolean) =>
      ids.slice(0, moved).map((u, i) => ({
        id: `o${i}`,
        name: `Thing ${i}`,
        cardUids: [u, "u29"],
        steps: mark ? { [u]: { holder: null, event: "used" } } : {},
      }));
    const got = compareFacts(facts(ids, { objects: objects(false) }), facts(ids, { objects: objects(true) }));
    expect(got !== null).toBe(notice);
  });

  it("nothing shared, nothing asked", () => {
    expect(compareFacts(facts(["a", "b", "c"]), facts(["c", "a", "b"]))).toBeNull();
  });
});

describe("the facts and the notes", () => {
  const board = {
    id: "B",
    name: "B",
    slotIds: [-1, -1, null],
    slotUids: ["a", "b", null],
    titles: ["Arrival", "", null],
    slotStacks: [null, [7], null],
    stackUids: [null, ["s"], null],
    stackTitles: [null, [""], null],
    stickyNotes: [] as StickyNote[],
  } as unknown as Board;

  it("reads the cards in order with their names, each slot's card before its stack", () => {
    const f = continuityFacts(board, {
      kindName: (k) => (k === 7 ? "The Reveal" : undefined),
      storyDays: {},
      objects: [],
      arcs: { storyQuestions: [], plantPayoffs: [], knowledgeItems: [] },
    });
    expect(f.order).toEqual(["a", "b", "s"]);
    expect(f.titles).toEqual({ a: "Arrival", b: "Untitled scene", s: "The Reveal" });
  });

  it("adds a Continuity note to each card still on the board, never a second open one with the same text", () => {
    const checks = [
      { uid: "a", texts: ["Check one.", "Check two."] },
      { uid: "s", texts: ["Check three."] },
      { uid: "gone", texts: ["Check four."] },
    ];
    const first = continuityNotes(board, checks, 1000, () => 0.5);
    expect(first.map((n) => [n.cardUid, n.slotIndex, n.stackPos, n.action, n.text])).toEqual([
      ["a", 0, null, "continuity", "Check one. Check two."],
      ["s", 1, 0, "continuity", "Check three."],
    ]);
    const withNotes = { ...board, stickyNotes: first } as Board;
    expect(continuityNotes(withNotes, checks)).toEqual([]);
    const doneOne = { ...board, stickyNotes: [{ ...first[0]!, done: true }] } as Board;
    expect(continuityNotes(doneOne, checks).map((n) => n.cardUid)).toEqual(["a", "s"]);
  });
});
