import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { FilterStore } from "../../planner/filters";
import { newBoard } from "../../planner/model";
import { dashboardState, getSchedule, startPlannerHost, type ChannelPort, type DashboardState } from "../../schedule";
import { dashboardFilterWiring } from "./dashboardFilterWiring";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

/** A planner host whose state carries the filters of `store`, with a Dashboard listening. */
function rig(store: FilterStore) {
  const sent: { type: string; state?: DashboardState }[] = [];
  let receive: (data: unknown) => void = () => {};
  const port: ChannelPort = {
    post: (m) => sent.push(m as { type: string }),
    listen: (fn) => {
      receive = fn;
      return () => (receive = () => {});
    },
    close: () => {},
  };
  const filters = dashboardFilterWiring(store);
  const board = newBoard("Draft", 2, () => "b1");
  const parts = {
    storyQuestions: [],
    plantPayoffs: [],
    knowledgeItems: [],
    allChars: ["Ann", "Ben"],
    charProfiles: {},
    charColors: {},
    charNotes: {},
    allLocations: ["Quay"],
    locationProfiles: {},
  };
  const host = startPlannerHost({
    port,
    limits: () => ({ slots: 2, stackLength: () => 0, hasUid: () => false, hasCharacter: () => true, hasLocation: () => true }),
    state: () => dashboardState(board, "p1", () => 0, { ...parts, ...filters.parts() }),
    schedule: getSchedule,
    plan: () => null,
    reviseSize: () => null,
    actions: {} as never,
  });
  const off = filters.watch(() => host.changed("state"));
  receive({ type: "dash-panels", panels: ["char"] });
  sent.splice(0);
  const states = () => sent.filter((m) => m.type === "state").map((m) => [m.state!.activeCharFilters, m.state!.activeLocationFilter]);
  return { states, stop: () => (off(), host.stop()) };
}

describe("the planner's filters in the Dashboard's state", () => {
  it("sends the chosen characters and the location focus 200 ms after their last change", () => {
    const store = new FilterStore();
    const r = rig(store);
    store.toggle("characters", "Ann");
    vi.advanceTimersByTime(150);
    store.toggleLocationFocus("Quay");
    vi.advanceTimersByTime(150);
    expect(r.states()).toEqual([]);
    vi.advanceTimersByTime(50);
    expect(r.states()).toEqual([[["Ann"], "Quay"]]);
    store.clearFacet("characters");
    vi.advanceTimersByTime(200);
    expect(r.states()).toEqual([
      [["Ann"], "Quay"],
      [[], "Quay"],
    ]);
    r.stop();
  });

  it("sends nothing for the store's other changes: other facets, the spotlight, the owners' inputs, the matrix", () => {
    const store = new FilterStore();
    const r = rig(store);
    store.toggle("stages", "draft1");
    store.setSpotlight({ kind: "sq", id: "sq-1" });
    store.provideInputs({ arcItems: {} });
    store.openMatrix(true);
    vi.advanceTimersByTime(1000);
    expect(r.states()).toEqual([]);
    r.stop();
  });
});
