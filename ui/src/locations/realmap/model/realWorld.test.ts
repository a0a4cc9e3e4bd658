import { describe, expect, it } from "vitest";
import { validateStyleMin } from "@maplibre/maplibre-gl-style-spec";
import { nameMap, normaliseLocationMap, routeSummary, setEntry, type LocationMap, type Place } from "../../model";
import { bundledWorld } from "./bundledWorld";
import { countryByCode, countryList } from "./countries";
import { bundledStyle, lookOf, MAP_LOOKS } from "./worldStyles";

describe("the bundled world's styles", () => {
  it.each(MAP_LOOKS.map((l) => [l.id]))("%s is a valid style with no text and nothing fetched", (look) => {
    const style = bundledStyle(look, bundledWorld());
    expect(validateStyleMin(style)).toEqual([]);
    expect(style.glyphs).toBeUndefined();
    expect(style.layers.some((l) => l.type === "symbol")).toBe(false);
    for (const source of Object.values(style.sources)) expect(typeof (source as { data?: unknown }).data).toBe("object");
  });

  it("has the land and the borders between countries", () => {
    const w = bundledWorld();
    expect(w.land.features.length).toBeGreaterThan(0);
    expect(w.borders.type).toBe("MultiLineString");
    expect(w.borders.coordinates.length).toBeGreaterThan(100);
  });

  it.each([
    [undefined, "dark"],
    ["daylight", "daylight"],
    ["3d", "3d"],
    ["sepia", "dark"],
  ])("a world with look %j shows %s", (look, shown) => {
    expect(lookOf(look)).toBe(shown);
  });
});

describe("countries", () => {
  it("names every region code once, sorted by name, Kosovo among them", () => {
    const list = countryList();
    expect(list).toHaveLength(250);
    expect(new Set(list.map((c) => c.code)).size).toBe(250);
    expect(countryByCode("XK")?.name).toBe("Kosovo");
    expect(countryByCode("FR")?.name).toBe("France");
    const names = list.map((c) => c.name);
    expect([...names].sort((a, b) => a.localeCompare(b, "en"))).toEqual(names);
    expect(countryList()).toBe(list);
  });
});

// Distances on a real map come from the pins, read in the reader's unit.
describe("distances between pins", () => {
  function twoPins(a: [number, number] | null, b: [number, number] | null, distance?: number): LocationMap {
    const places = nameMap<Place>();
    setEntry(places, "London", { world: "world-1", pin: a && { lat: a[0], lng: a[1], address: null } });
    setEntry(places, "Paris", { world: "world-1", pin: b && { lat: b[0], lng: b[1], address: null } });
    return normaliseLocationMap({
      worlds: [{ id: "world-1", name: "Europe", kind: "real", unit: "km" }],
      places,
      routes: [{ id: "r1", a: "London", b: "Paris", ...(distance ? { distance } : {}) }],
    });
  }
  const LONDON: [number, number] = [51.5074, -0.1278];
  const PARIS: [number, number] = [48.8566, 2.3522];

  it.each([
    ["in kilometres", LONDON, PARIS, "km", "≈ 344 km"],
    ["in miles", LONDON, PARIS, "miles", "≈ 214 miles"],
    ["with one end unpinned", LONDON, null, "km", ""],
  ] as const)("%s", (_what, a, b, reader, text) => {
    const map = twoPins(a, b);
    expect(routeSummary(map, map.routes[0]!, { reader })).toBe(text);
  });

  it("keeps a distance the writer stated", () => {
    const map = twoPins(LONDON, PARIS, 460);
    expect(routeSummary(map, map.routes[0]!, { reader: "km" })).toBe("460 km");
  });
});
