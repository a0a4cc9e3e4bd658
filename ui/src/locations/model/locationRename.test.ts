// Renaming and removing locations over the records this folder reads back,
// through the one name cascade of the character records.
import { describe, expect, it } from "vitest";
import type { Board } from "../../planner/model";
import { removeName, renameName } from "../../characters/model";
import { normaliseLocationMap } from "./locationMap";
import { normaliseExtraLocations, normaliseLocationProfiles } from "./profiles";
import { locationNameTaken, takenLocationNames, withExtraLocation, sortedLocations } from "./locationNames";

const board = (id: string, slotLocations: (string | null)[], stackLocations: ((string | null)[] | null)[] = []) =>
  ({ id, slotLocations, stackLocations }) as unknown as Board;

function scope() {
  const locationMap = normaliseLocationMap({
    places: { Dock: { world: "w", at: { x: 1, y: 2 } }, Keep: { world: "w" }, Tower: { world: "w" } },
    routes: [
      { id: "r1", a: "Dock", b: "Keep", distance: 3 },
      { id: "r2", a: "Dock", b: "Mill" },
      { id: "r3", a: "Mill", b: "Keep" },
    ],
    notRoutes: [
      ["Dock", "Keep"],
      ["Mill", "Dock"],
    ],
  });
  return {
    boards: [board("b1", ["Dock", "Mill", null], [["Dock"], null, null]), board("b2", ["Keep", "Dock"])],
    records: {
      locationMap,
      locationProfiles: normaliseLocationProfiles({ Dock: { notes: "salt" }, Fen: { notes: "" } }),
      extraLocations: normaliseExtraLocations(["Dock", "Fen"]),
    },
  };
}
const all = ["Dock", "Fen", "Keep", "Mill"];

describe("the free-name rule", () => {
  it.each([
    ["Harbour", "Dock", null],
    ["dock", "Dock", null],
    ["  Dock  ", "Dock", null],
    ["", "Dock", null],
    ["keep", "Dock", "Keep"],
    [" FEN ", "Dock", "Fen"],
    ["tower", "Dock", "Tower"],
  ])("%j for %s is taken by %s", (next, old, clash) => {
    const s = scope();
    expect(locationNameTaken(next, old, all, s.records.locationProfiles, s.records.locationMap)).toBe(clash);
  });

  it("sorts all locations by locale, and adds to the extra list once", () => {
    expect(sortedLocations(["mill", "Dock", "Éclair", "dock", "Dock"])).toEqual(["dock", "Dock", "Éclair", "mill"]);
    const extra = ["Dock"];
    expect(withExtraLocation(extra, " Dock ")).toBe(extra);
    expect(withExtraLocation(extra, "Harbour")).toEqual(["Dock", "Harbour"]);
  });
});

describe("renaming and removing a location", () => {
  const rename = (old: string, next: string) => {
    const s = scope();
    return renameName("location", s, old, next, takenLocationNames(all, s.records.locationProfiles, s.records.locationMap));
  };

  it("moves the profile and the place, renames route ends and pairs on every board", () => {
    const out = rename("Dock", "Harbour");
    if (out.kind !== "renamed") throw new Error(out.kind);
    const map = out.change.records.locationMap as ReturnType<typeof normaliseLocationMap>;
    expect(Object.keys(map.places)).toEqual(["Keep", "Tower", "Harbour"]);
    expect(map.routes.map((r) => [r.a, r.b])).toEqual([
      ["Harbour", "Keep"],
      ["Harbour", "Mill"],
      ["Mill", "Keep"],
    ]);
    expect(map.notRoutes).toEqual([
      ["Harbour", "Keep"],
      ["Mill", "Harbour"],
    ]);
    expect(Object.keys(out.change.records.locationProfiles as object)).toEqual(["Fen", "Harbour"]);
    expect(out.change.records.extraLocations).toEqual(["Harbour", "Fen"]);
    expect(out.change.boards.map((b) => b.slotLocations)).toEqual([
      ["Harbour", "Mill", null],
      ["Keep", "Harbour"],
    ]);
    expect(out.change.changedBoards).toEqual(["b1", "b2"]);
  });

  it("drops the route and the pair whose ends become one", () => {
    const s = scope();
    const merged = renameName("location", s, "Dock", "Keep", []);
    if (merged.kind !== "renamed") throw new Error(merged.kind);
    const map = merged.change.records.locationMap as ReturnType<typeof normaliseLocationMap>;
    expect(map.routes.map((r) => r.id)).toEqual(["r2", "r3"]);
    expect(map.notRoutes).toEqual([["Mill", "Keep"]]);
    expect(map.places.Keep).toEqual({ world: "w", pin: null });
  });

  it("accepts a change of case alone", () => {
    const out = rename("Dock", "dock");
    expect(out.kind).toBe("renamed");
  });

  it.each([
    ["a name only a profile has", "fen", "Fen"],
    ["a name only a map place has", "Tower", "Tower"],
  ])("refuses %s, leaving the place where it is", (_, next, clash) => {
    expect(rename("Dock", next)).toEqual({ kind: "clash", name: clash });
  });

  it("does nothing for the same name with spaces around it", () => {
    expect(rename("Dock", "  Dock ")).toEqual({ kind: "unchanged" });
  });

  it('moves a place called "__proto__" like any other, and renames onto it', () => {
    const s = scope();
    const records = { ...s.records, locationMap: normaliseLocationMap(JSON.parse('{"places": {"__proto__": {"world": "w"}}}')) };
    const away = renameName("location", { ...s, records }, "__proto__", "Vault", []);
    if (away.kind !== "renamed") throw new Error(away.kind);
    expect(JSON.stringify((away.change.records.locationMap as { places: object }).places)).toBe('{"Vault":{"world":"w","pin":null}}');
    const onto = renameName("location", s, "Dock", "__proto__", []);
    if (onto.kind !== "renamed") throw new Error(onto.kind);
    const map = onto.change.records.locationMap as ReturnType<typeof normaliseLocationMap>;
    expect(Object.keys(map.places)).toEqual(["Keep", "Tower", "__proto__"]);
    expect(Object.getPrototypeOf(map.places)).toBeNull();
    expect(Object.keys(onto.change.records.locationProfiles as object)).toEqual(["Fen", "__proto__"]);
  });

  it("removes the place, the routes and pairs touching it, the profile, the extra entry and the tags", () => {
    const s = scope();
    const out = removeName("location", s, "Dock");
    const map = out.records.locationMap as ReturnType<typeof normaliseLocationMap>;
    expect(Object.keys(map.places)).toEqual(["Keep", "Tower"]);
    expect(map.routes.map((r) => r.id)).toEqual(["r3"]);
    expect(map.notRoutes).toEqual([]);
    expect(Object.keys(out.records.locationProfiles as object)).toEqual(["Fen"]);
    expect(out.records.extraLocations).toEqual(["Fen"]);
    expect(out.boards.map((b) => [b.slotLocations, b.stackLocations])).toEqual([
      [
        [null, "Mill", null],
        [[null], null, null],
      ],
      [["Keep", null], []],
    ]);
  });
});
