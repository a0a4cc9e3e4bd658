import { describe, expect, it, vi } from "vitest";
import { UndoOwnerRegistry, type OwnerStates } from "../../planner/history";
import type { Board } from "../../planner/model";
import { storyBoard } from "../../clinic/arcs/storydays/model/testStory";
import { createStoryDaysMemo, normaliseStoryDays } from "../../clinic/arcs/storydays/model";
import { TimelineActions } from "./timelineActions";
import { ZoneStore } from "./zoneStore";

/** A page with one board and an undo stack that keeps the board and every owner's state, as the planner's does. */
function page(board: Board, storyDays: unknown = {}) {
  const session = { markUnsaved: vi.fn(), projectValue: (key: string) => (key === "storyDays" ? storyDays : undefined) };
  const store = new ZoneStore(session);
  const owners = new UndoOwnerRegistry();
  owners.register(store.undoOwner());
  const stack: { board: Board; owners: OwnerStates }[] = [];
  let current = board;
  const actions = new TimelineActions(
    store,
    {
      board: () => current,
      step: (edit) => {
        stack.push({ board: current, owners: owners.snapshot() });
        current = edit(current);
      },
    },
    () => 5000,
  );
  const undo = () => {
    const entry = stack.pop();
    if (!entry) return;
    current = entry.board;
    owners.restore(entry.owners);
  };
  return { session, store, actions, undo, board: () => current, days: () => createStoryDaysMemo()(current, normaliseStoryDays(storyDays)) };
}

const threeDates = () => storyBoard([{ date: "2024-03-05" }, { date: "2024-03-07" }, { date: "2024-03-05" }]);

describe("a zone for each story day", () => {
  it("makes the zones and fills the slots in one step that one undo takes back", () => {
    const p = page(threeDates());
    expect(p.actions.makeDayZones(p.days())).toBe(true);
    expect(p.store.get()).toEqual([
      { id: "zone-5000-1", name: "Day 1", color: "#e7e1b1", sortKey: 10 },
      { id: "zone-5000-2", name: "Day 2", color: "#bfddf0", sortKey: 20 },
    ]);
    expect(p.board().slotDates).toEqual(["zone-5000-1", "zone-5000-2", "zone-5000-1"]);
    expect(p.session.markUnsaved).toHaveBeenCalled();
    p.undo();
    expect(p.store.get()).toEqual([]);
    expect(p.board().slotDates).toEqual([null, null, null]);
  });

  it("does nothing once zones exist, or when no card has a day", () => {
    const p = page(threeDates());
    p.actions.addZone("The Trial");
    expect(p.actions.makeDayZones(p.days())).toBe(false);
    const off = page(storyBoard([{}, {}]), { u0: { flashback: true }, u1: { flashback: true } });
    expect(off.actions.makeDayZones(off.days())).toBe(false);
  });
});

describe("undo of the zones", () => {
  it("gives back the zones and the scenes of a removed zone", () => {
    const p = page(threeDates());
    p.actions.addZone("The Trial");
    const [trial] = p.store.get();
    p.actions.assign(0, trial.id, true);
    expect(p.board().slotDates).toEqual([trial.id, trial.id, trial.id]);
    p.actions.removeZone(trial.id);
    expect(p.store.get()).toEqual([]);
    expect(p.board().slotDates).toEqual([null, null, null]);
    p.undo();
    expect(p.store.get()).toEqual([trial]);
    expect(p.board().slotDates).toEqual([trial.id, trial.id, trial.id]);
    p.undo();
    p.undo();
    expect(p.store.get()).toEqual([]);
  });

  it("takes no step for a blank name or an unchanged rename", () => {
    const p = page(threeDates());
    expect(p.actions.addZone("  ")).toBe(false);
    p.actions.addZone("A");
    const before = p.store.get();
    p.actions.renameZone(before[0].id, " A ");
    expect(p.store.get()).toBe(before);
  });
});

describe("the zones in the project file", () => {
  it("takes the file's zones through the normaliser and gives them back", () => {
    const store = new ZoneStore({});
    const owner = store.owner();
    void owner.receive(
      { storyDateZones: [{ id: "zone-1", name: "Summer", color: "#3b82f6", sortKey: 10 }, { bad: true }] },
      {
        namespace: "n",
        path: null,
        activeBoardId: "b",
        record: {},
      },
    );
    expect(owner.read()).toEqual({ storyDateZones: [{ id: "zone-1", name: "Summer", color: "#3b82f6", sortKey: 10 }] });
    owner.reset();
    expect(owner.read()).toEqual({ storyDateZones: [] });
  });
});
