import { describe, expect, it } from "vitest";
import type { ActivityChange, ActivityDay } from "../../model";
import { stageSpeed } from "./stageSpeed";

const day = (...changes: ActivityChange[]): ActivityDay => ({ words: 0, changes, tasksDone: [], plantsPaid: [], questionsAnswered: [] });
const move = (uid: string, from: string | null, to: string | null): ActivityChange => ({ uid, board: "b", title: uid, delta: 0, from, to });

describe("how fast scenes move up a stage", () => {
  it("counts moves up only, a week over the weeks since the first day, at most four", () => {
    const days = {
      "2026-10-01": day(move("a", "draft1", "draft1+done")),
      "2026-12-10": day(move("b", "draft1", "draft1+done"), move("c", "draft2", "draft1")),
      "2026-12-20": day(move("a", "draft1+done", "draft2"), { uid: "d", board: "b", title: "d", delta: 120 }),
    };
    // Two moves in the last 28 days over four weeks; six drafts waiting take twelve weeks.
    expect(stageSpeed(days, "2026-12-28", 6)).toEqual({ moves: 3, perWeek: 0.5, medianGapDays: null, weeksToClear: 12 });
  });

  it("spreads a young project's moves over the weeks it has, rounded up", () => {
    const days = { "2026-12-20": day(move("a", null, "draft1+done"), move("b", "draft1", "draft1+done")) };
    // Eight days is two weeks begun.
    expect(stageSpeed(days, "2026-12-28", 0)?.perWeek).toBe(1);
  });

  it("finds the usual days between a card's moves from three gaps", () => {
    const days = {
      "2026-12-01": day(move("a", "draft1", "draft1+done"), move("b", "draft1", "draft1+done")),
      "2026-12-05": day(move("a", "draft1+done", "draft2")),
      "2026-12-11": day(move("b", "draft1+done", "draft2")),
      "2026-12-13": day(move("a", "draft2", "draft2+done")),
    };
    expect(stageSpeed(days, "2026-12-28", 1)?.medianGapDays).toBe(8);
  });

  it("has nothing to say without activity, nor a time to clear when nothing moved lately", () => {
    expect(stageSpeed({}, "2026-12-28", 3)).toBeNull();
    expect(stageSpeed({ "2026-01-01": day(move("a", "draft1", "draft2")) }, "2026-12-28", 3)?.weeksToClear).toBeNull();
  });
});
