import { describe, expect, it } from "vitest";
import type { DashboardState } from "../../schedule";
import { filtersOnState, type TakenFilters } from "./dashboardFilters";

const state = (ns: string, chars: string[], place: string | null) =>
  ({ ns, activeCharFilters: chars, activeLocationFilter: place }) as unknown as DashboardState;

describe("which states set the Dashboard's own filters", () => {
  /** The filters each state in turn hands over, null where the Dashboard keeps its own. */
  const takes = (...states: DashboardState[]) => {
    let taken: TakenFilters = null;
    return states.map((s) => {
      const next = filtersOnState(s, taken);
      taken = next.taken;
      return next.take;
    });
  };

  it.each([
    ["the first state, even of no filters", [state("p1", [], null)], [{ characters: [], location: null }]],
    [
      "a later state of the same filters hands nothing over",
      [state("p1", ["Ann"], "Quay"), state("p1", ["Ann"], "Quay")],
      [{ characters: ["Ann"], location: "Quay" }, null],
    ],
    [
      "a change of the characters or the focus hands both over",
      [state("p1", ["Ann"], null), state("p1", ["Ann", "Ben"], null), state("p1", ["Ann", "Ben"], "Mill")],
      [
        { characters: ["Ann"], location: null },
        { characters: ["Ann", "Ben"], location: null },
        { characters: ["Ann", "Ben"], location: "Mill" },
      ],
    ],
    [
      "another project's state hands its filters over though they look the same",
      [state("p1", [], null), state("p2", [], null)],
      [
        { characters: [], location: null },
        { characters: [], location: null },
      ],
    ],
  ])("%s", (_name, states, expected) => {
    expect(takes(...states)).toEqual(expected);
  });
});
