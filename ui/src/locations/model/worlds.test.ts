import { describe, expect, it } from "vitest";
import { normaliseLocationMap } from "./locationMap";
import { addRoute, addWorld, changeWorldKind, changeWorldUnit, markNotRoute, removeWorld, worldOfLocation, worldsOf } from "./worlds";
import { addToGallery, photoFileRefusal, photoSize } from "./photoRules";

const base = () =>
  normaliseLocationMap({
    worlds: [
      { id: "w", name: "Land", kind: "invented", unit: "miles" },
      { id: "s", name: "Sky", kind: "space", unit: "light-years", craft: [{ id: "j", name: "Hop", kind: "jump", jumpRange: 2 }] },
    ],
    places: { A: { world: "w", at: { x: 10, y: 5 } }, B: { world: "w" }, Sol: { world: "s", at: { x: 1, y: 1 } }, Vega: { world: "s" } },
    routes: [
      { id: "r1", a: "A", b: "B", distance: 10 },
      { id: "r2", a: "Sol", b: "Vega", distance: 3 },
    ],
  });

describe("worlds and their edits", () => {
  it("behaves as one default world when none is stored, and writes it in on the first edit", () => {
    const empty = normaliseLocationMap({});
    expect(worldsOf(empty)).toEqual([{ id: "world-1", name: "Story world", kind: "invented", unit: "miles" }]);
    expect(worldOfLocation(empty, "Anywhere").id).toBe("world-1");
    const { map, world } = addWorld(empty, 36 ** 3);
    expect(map.worlds.map((w) => [w.id, w.name])).toEqual([
      ["world-1", "Story world"],
      ["world-1000", "World 2"],
    ]);
    expect(world.kind).toBe("invented");
  });

  it("moves a removed world's places to the first one left, and keeps the last world", () => {
    const map = removeWorld(base(), "s");
    expect(map.worlds.map((w) => w.id)).toEqual(["w"]);
    expect(map.places.Sol!.world).toBe("w");
    expect(removeWorld(map, "w")).toBe(map);
  });

  it("multiplies distances and hand-placed positions by 1.609 from miles to kilometres", () => {
    const map = changeWorldUnit(base(), "w", "km");
    expect(map.routes[0]!.distance).toBeCloseTo(16.09, 9);
    expect(map.places.A!.at).toEqual({ x: 10 * 1.609, y: 5 * 1.609 });
    expect(map.routes[1]!.distance).toBe(3);
  });

  it("converts space units and jump ranges, and leaves numbers alone across land and space", () => {
    const pc = changeWorldUnit(base(), "s", "parsecs");
    expect(pc.routes[1]!.distance).toBeCloseTo(3 / 3.2615637771674333, 12);
    expect(pc.worlds[1]!.craft![0]!.jumpRange).toBeCloseTo(2 / 3.2615637771674333, 12);
    const odd = changeWorldUnit(base(), "w", "a day's ride");
    expect(odd.routes[0]!.distance).toBe(10);
    expect(odd.worlds[0]!.unit).toBe("a day's ride");
  });

  it.each([
    ["invented to real takes kilometres", "w", "real", "km", 16.09],
    ["space to invented takes miles", "s", "invented", "miles", 3],
    ["invented to space takes light-years", "w", "space", "light-years", 10],
  ])("a change of kind: %s", (_, id, kind, unit, distance) => {
    const map = changeWorldKind(base(), id, kind as "real" | "invented" | "space");
    const world = map.worlds.find((w) => w.id === id)!;
    expect([world.kind, world.unit]).toEqual([kind, unit]);
    const route = map.routes.find((r) => worldOfLocation(map, r.a).id === id)!;
    expect(route.distance).toBeCloseTo(distance, 9);
  });

  it("adds a route with a fresh id, and marks a pair not a route", () => {
    const map = addRoute(base(), { a: "A", b: "Sol" }, 36 ** 2, () => 0);
    expect(map.routes.at(-1)).toEqual({ id: "rt-100-00000", a: "A", b: "Sol" });
    expect(addRoute(base(), { a: "A", b: "A" }).routes).toHaveLength(2);
    expect(markNotRoute(base(), "A", "Vega").notRoutes).toEqual([["A", "Vega"]]);
  });
});

describe("photo rules", () => {
  it.each([
    ["image/gif", 10, "Only JPEG and PNG files are accepted."],
    ["image/png", 6_291_457, "Image must be under 6 MB."],
    ["image/jpeg", 6_291_456, null],
  ])("%s of %s bytes: %s", (type, bytes, refusal) => {
    expect(photoFileRefusal(type, bytes)).toBe(refusal);
  });

  it.each([
    [1600, 1200, 800, 600],
    [333, 1000, 266, 800],
    [640, 480, 640, 480],
  ])("%s × %s is kept at %s × %s", (w, h, width, height) => {
    expect(photoSize(w, h)).toEqual({ width, height });
  });

  it("keeps 2 of 5 new photos on a gallery of 22 and says so", () => {
    const out = addToGallery(Array(22).fill("old"), ["1", "2", "3", "4", "5"]);
    expect(out.gallery).toHaveLength(24);
    expect(out.message).toBe("A place can hold 24 reference photos, so only the first 2 were added.");
    expect(addToGallery([], []).message).toBe("Only image files can be added.");
    expect(addToGallery([], ["1"]).message).toBeNull();
  });
});
