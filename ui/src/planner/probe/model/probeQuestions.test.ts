import { describe, expect, it } from "vitest";
import { probeQuestionsOf } from "./probeQuestions";

describe("story questions in page form", () => {
  it.each([
    ["not a list", null, []],
    ["a dropped question is passed over", [{ id: "sq-1", text: "Why?", status: "dropped", raisedAt: 1 }], []],
    ["a question without text is passed over", [{ id: "sq-1", text: " ", raisedAt: 1 }], []],
    [
      "raised, staged and answered on the active board",
      [{ id: "sq-1", text: "Why?", raisedAt: 0, stages: [2], answeredAt: 4, plannerIds: [] }],
      [{ text: "Why?", plannerIds: null, places: ["A:0", "A:2", "A:4"] }],
    ],
    [
      "answered on another board",
      [
        {
          id: "sq-1",
          text: "Why?",
          raisedAt: 1,
          plannerIds: ["A", "B"],
          away: { start: null, mids: [], end: { board: "B", uid: "u", slot: 3, stack: null } },
        },
      ],
      [{ text: "Why?", plannerIds: ["A", "B"], places: ["A:1", "B:3"] }],
    ],
  ])("%s", (_, list, expected) => {
    const got = probeQuestionsOf(list, "A").map((q) => ({ ...q, places: q.places.map((p) => `${p.board}:${p.slot}`) }));
    expect(got).toEqual(expected);
  });
});
