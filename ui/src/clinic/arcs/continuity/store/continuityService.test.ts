import { describe, expect, it, vi } from "vitest";
import type { Board } from "../../../../planner/model";
import type { StoryZone } from "../../../../schedule/storytimeline";
import { StoryDaysStore } from "../../storydays";
import { storyBoard } from "../../storydays/model/testStory";
import { NO_RECORDS } from "../model/testContinuity";
import { ContinuityService, type ContinuitySession } from "./continuityService";

function page(board: Board, zones: readonly StoryZone[] = []) {
  const listeners = new Set<() => void>();
  let state = { ready: true, boards: [board], activeBoardId: board.id, activeBoard: board };
  const session: ContinuitySession & { setBoard(b: Board): void } = {
    getState: () => state,
    subscribe: (l) => {
      listeners.add(l);
      return () => void listeners.delete(l);
    },
    setBoard: (b) => {
      state = { ...state, boards: [b], activeBoard: b };
      for (const l of [...listeners]) l();
    },
  };
  const days = new StoryDaysStore(session);
  days.follow();
  const service = new ContinuityService(
    session,
    days,
    { records: () => NO_RECORDS, subscribe: () => () => {} },
    { get: () => zones, subscribe: () => () => {} },
  );
  service.follow();
  return { session, days, service };
}

describe("the continuity of the page", () => {
  it("warns of a scene that goes back, and no longer once it is taken as a flashback", () => {
    const { days, service } = page(storyBoard([{ date: "2024-03-05" }, { date: "2024-03-02" }]));
    expect(service.current()?.warnings.map((w) => w.message)).toEqual(["Scene 02 goes back 3 days from Scene 01. Is it a flashback?"]);
    expect(service.warningCount()).toBe(1);
    const heard = vi.fn();
    service.subscribe(heard);
    days.markFlashback("u1");
    expect(heard).toHaveBeenCalled();
    expect(service.warningCount()).toBe(0);
    expect(service.cardMarks().get("1.p")).toEqual({ day: "Flashback · 2 Mar 2024", warning: null, flash: "back" });
  });

  it("keeps its results and marks while only prose changes, and tells nobody", () => {
    const board = storyBoard([{ date: "2024-03-05" }, { date: "2024-03-02" }]);
    const { session, service } = page(board);
    const before = service.current();
    const marks = service.cardMarks();
    const heard = vi.fn();
    service.subscribe(heard);
    session.setBoard({ ...board, notes: ["<p>Rain.</p>", null] });
    expect(service.current()).toBe(before);
    expect(service.cardMarks()).toBe(marks);
    expect(heard).not.toHaveBeenCalled();
  });

  it("reads the Story Timeline's zones in the timeline's order for the zone check", () => {
    const board = storyBoard([{}, {}], { slotDates: ["summer", "trial"] });
    const zones = [
      { id: "trial", name: "The Trial", color: "#aabbcc", sortKey: 10 },
      { id: "summer", name: "Summer", color: "#ccbbaa", sortKey: 20 },
    ];
    const { days, service } = page(board, zones);
    days.setStoryDay("u1", { day: 2 });
    expect(service.current()?.warnings.map((w) => w.message)).toEqual([
      "Scene 02 is Day 2 in The Trial, but Scene 01, on Day 1, is in Summer, which the Story Timeline puts later.",
    ]);
  });

  it("gives a date that is no real day no day and no warning", () => {
    const { service } = page(storyBoard([{ date: "2024-03-05" }, { date: "2024-02-31" }, { date: "1888-13-01" }]));
    expect(service.current()?.warnings).toEqual([]);
    for (const mark of service.cardMarks().values()) expect(mark.day).not.toMatch(/NaN/);
  });
});
