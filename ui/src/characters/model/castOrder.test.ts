import { describe, expect, it } from "vitest";
import {
  addProtagonist,
  castRank,
  computeCastZones,
  dropIntoZone,
  emptyCharOrder,
  normaliseCharOrder,
  setAutomatic,
  setCharacterZone,
  toggleProtagonist,
  type CharOrder,
  type Zone,
} from "./castOrder";

/** A cast named A, B, C… with the given scene counts, in that order. */
function cast(...counts: number[]) {
  const names = counts.map((_, i) => String.fromCharCode(65 + i));
  const by = new Map(names.map((n, i) => [n, counts[i]]));
  return { names, count: (n: string) => by.get(n) ?? 0 };
}

/** The automatic zone of each name before the protagonists are taken out. */
function autoZonesOf(order: CharOrder, names: string[], count: (n: string) => number): Record<string, Zone> {
  const none = { ...order, protagonists: ["nobody"] };
  const z = computeCastZones(none, names, count).zones;
  const out: Record<string, Zone> = {};
  for (const zone of ["main", "secondary", "extras"] as Zone[]) for (const n of z[zone]) out[n] = zone;
  return out;
}

describe("zones and protagonists from scene counts", () => {
  it.each([
    ["no scenes: everyone main, no protagonists", [0, 0, 0], ["main", "main", "main"], []],
    ["10, 9, 5, 4, 1", [10, 9, 5, 4, 1], ["main", "main", "secondary", "secondary", "extras"], ["A", "B"]],
    ["30, 19, 12, 7: only two steps", [30, 19, 12, 7], ["main", "secondary", "extras", "extras"], ["A"]],
    ["100 and 9: under a tenth of the top", [100, 9], ["main", "extras"], ["A"]],
    ["four equal tops: three protagonists", [5, 5, 5, 5], ["main", "main", "main", "main"], ["A", "B", "C"]],
  ])("%s", (_label, counts, zones, protagonists) => {
    const { names, count } = cast(...counts);
    const order = emptyCharOrder();
    expect(names.map((n) => autoZonesOf(order, names, count)[n])).toEqual(zones);
    const result = computeCastZones(order, names, count);
    expect(result.protagonists).toEqual(protagonists);
    expect(result.protagonistsAuto).toBe(true);
    expect(result.zones.main.slice(0, protagonists.length)).toEqual(protagonists);
  });

  it("keeps hand placings in their order, places the rest by count and puts hand-chosen protagonists first", () => {
    const { names, count } = cast(10, 9, 5, 4, 1);
    const order: CharOrder = { mode: "manual", zones: { main: ["E"], secondary: ["A"], extras: [] }, protagonists: ["D", "gone"] };
    const r = computeCastZones(order, names, count);
    expect(r.protagonists).toEqual(["D"]);
    expect(r.protagonistsAuto).toBe(false);
    expect(r.zones).toEqual({ main: ["D", "E", "B"], secondary: ["A", "C"], extras: [] });
    expect([...r.auto].sort()).toEqual(["B", "C", "D"]);
    expect(castRank(r)).toEqual(["D", "E", "B", "A", "C"]);
  });

  it("does not choose a protagonist among names placed in secondary or extras", () => {
    const { names, count } = cast(10, 9);
    const r = computeCastZones({ mode: "manual", zones: { main: [], secondary: ["A"], extras: [] } }, names, count);
    expect(r.protagonists).toEqual(["B"]);
  });
});

describe("normaliseCharOrder", () => {
  it.each([
    ["anything not an object", 42, emptyCharOrder()],
    [
      "a name in two zones keeps the first, a fourth protagonist goes",
      { mode: "alpha", zones: { main: ["A", "A", ""], extras: ["A", "B", 3] }, protagonists: ["P", "Q", "P", "R", "S"] },
      { mode: "alpha", zones: { main: ["A"], secondary: [], extras: ["B"] }, protagonists: ["P", "Q", "R"] },
    ],
    ["a mode other than alpha is manual; no protagonists, no member", { mode: "ALPHA", zones: "x", protagonists: [""] }, emptyCharOrder()],
  ])("%s", (_label, value, expected) => {
    expect(normaliseCharOrder(value)).toEqual(expected);
  });
});

describe("moving characters", () => {
  const { names, count } = cast(10, 9, 5, 4, 1);
  const base = emptyCharOrder();

  it("refuses a fourth protagonist and taking away the only one on the map", () => {
    const three: CharOrder = { ...base, protagonists: ["A", "B", "C"] };
    expect(addProtagonist(three, "D", names, count)).toBe(three);
    expect(toggleProtagonist(three, "D", names, count)).toBe(three);
    const one: CharOrder = { ...base, protagonists: ["C"] };
    expect(toggleProtagonist(one, "C", names, count)).toBe(one);
    expect(addProtagonist(base, "C", names, count).protagonists).toEqual(["A", "B", "C"]);
  });

  it("moving the last hand-chosen protagonist stores the automatic choice without it", () => {
    const one: CharOrder = { ...base, protagonists: ["A"] };
    const moved = setCharacterZone(one, "A", "secondary", names, count);
    expect(moved.protagonists).toEqual(["B"]);
    expect(moved.zones.secondary).toEqual(["A"]);
  });

  it("gives a name back to automatic placement", () => {
    const placed: CharOrder = { ...base, zones: { main: [], secondary: [], extras: ["B"] }, protagonists: ["B", "A"] };
    expect(setAutomatic(placed, "B")).toEqual({ ...base, protagonists: ["A"] });
  });

  it("drops a name before another in a zone, keeping later automatic names unstored", () => {
    const dropped = dropIntoZone(base, "E", "C", "before", names, count);
    expect(dropped.zones.secondary).toEqual(["E"]);
    expect(computeCastZones(dropped, names, count).zones.secondary).toEqual(["E", "C", "D"]);
  });

  it("changes nothing for a drop on a name not in the list, or one that makes four protagonists", () => {
    expect(dropIntoZone(base, "E", "nobody", "after", names, count)).toBe(base);
    const three: CharOrder = { ...base, protagonists: ["A", "B", "C"] };
    expect(dropIntoZone(three, "E", "A", "after", names, count)).toBe(three);
  });
});
