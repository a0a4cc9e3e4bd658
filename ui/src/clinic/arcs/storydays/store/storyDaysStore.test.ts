import { describe, expect, it, vi } from "vitest";
import type { Board } from "../../../../planner/model";
import { storyBoard } from "../model/testStory";
import { StoryDaysStore, type StoryDaysSession } from "./storyDaysStore";

function fakeSession(board: Board) {
  const listeners = new Set<() => void>();
  let active = board;
  const session: StoryDaysSession & { setBoard(b: Board): void } = {
    getState: () => ({ ready: true, boards: [active], activeBoardId: active.id, activeBoard: active }),
    subscribe: (l) => {
      listeners.add(l);
      return () => void listeners.delete(l);
    },
    markUnsaved: vi.fn(),
    setBoard: (b) => {
      active = b;
      for (const l of [...listeners]) l();
    },
  };
  return session;
}

const DATED = storyBoard([{ date: "2024-03-05" }, { date: "2024-03-07" }, { date: "2024-03-05", stack: [{}] }]);

function storeOf(board = DATED) {
  const session = fakeSession(board);
  const store = new StoryDaysStore(session);
  const push = vi.fn();
  store.linkUndo(push);
  store.follow();
  return { session, store, push };
}

describe("the story days of the page", () => {
  it("reads the days off the active board, by uid and by place", () => {
    const { store } = storeOf();
    expect(store.dayOf("u1")).toEqual({ day: 2, text: "Day 2" });
    expect(store.dayAt(2, 0)).toEqual({ day: 1, text: "Day 1" });
    expect(store.dayOf("nowhere")).toBeNull();
    expect(store.storyDayMax()).toBe(2);
    expect(store.storyDayPrev("u2")).toBe(2);
    expect(store.dayLabelOf()(1, null)).toBe("Day 2");
  });

  it("sets an entry as one undo step, marks the project unsaved and tells its listeners", () => {
    const { session, store, push } = storeOf();
    const heard = vi.fn();
    store.subscribe(heard);
    expect(store.setStoryDay("u2", { flashback: true })).toBe(true);
    expect(push).toHaveBeenCalledTimes(1);
    expect(session.markUnsaved).toHaveBeenCalledTimes(1);
    expect(heard).toHaveBeenCalled();
    expect(store.dayOf("u2")).toEqual({ day: null, text: "Flashback · 5 Mar 2024" });
    // The same fields again change nothing and take no step.
    expect(store.setStoryDay("u2", { flashback: true })).toBe(false);
    expect(push).toHaveBeenCalledTimes(1);
    // No fields remove the entry.
    store.setStoryDay("u2", {});
    expect(store.entries()).toEqual({});
  });

  it("marks a flashback keeping the entry's other fields", () => {
    const { store } = storeOf();
    store.setStoryDay("u2", { day: 4, tod: "night" });
    store.markFlashback("u2");
    expect(store.entries()).toEqual({ u2: { day: 4, tod: "night", flashback: true, flashForward: false } });
  });

  it("gives its entries back through undo", () => {
    const { store } = storeOf();
    const undo = store.undoOwner();
    const before = undo.snapshot();
    store.setStoryDay("u0", { day: 3 });
    undo.restore(before);
    expect(store.entries()).toEqual({});
    expect(store.dayOf("u0")).toEqual({ day: 1, text: "Day 1" });
  });

  it("owns the storyDays key: what it receives is put in shape, what it reads is saved", () => {
    const { store } = storeOf();
    const owner = store.owner();
    const context = { namespace: "ns", path: null, activeBoardId: "b", record: {} };
    void owner.receive({ storyDays: { u0: { day: 2.5, tod: "night" }, u1: "Day 2", u2: { flashback: true } } }, context);
    expect(owner.read()).toEqual({ storyDays: { u0: { tod: "night" }, u2: { flashback: true } } });
    owner.reset();
    expect(owner.read()).toEqual({ storyDays: {} });
  });

  it("tells its listeners when the board changes the days, not when prose alone changes", () => {
    const { session, store } = storeOf();
    store.inferred();
    const heard = vi.fn();
    store.subscribe(heard);
    const notes = [...(DATED.notes ?? [])];
    notes[0] = "<p>She waits.</p>";
    session.setBoard({ ...DATED, notes });
    expect(heard).not.toHaveBeenCalled();
    const dates = [...(DATED.slotDateValues as unknown[])];
    dates[1] = "2024-03-09";
    session.setBoard({ ...DATED, notes, slotDateValues: dates });
    expect(heard).toHaveBeenCalledTimes(1);
  });

  it("gives a date that is no real day no day and no NaN", () => {
    const { store } = storeOf(storyBoard([{ date: "2024-02-31" }, { date: "0001-13-40" }]));
    for (const uid of ["u0", "u1"]) expect(store.dayOf(uid)?.text ?? "").not.toContain("NaN");
  });
});
