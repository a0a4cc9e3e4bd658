import { describe, expect, it } from "vitest";
import { nameMap, normaliseLocationMap, setEntry, type Place } from "../../model";
import { journeyLines } from "./journeyLines";
import { overlayFrame, pinnedNames } from "./overlayFrame";

// Inn and Stable share a pin; Mill is alone; Far side is behind the globe; Unpinned has no pin.
function world() {
  const places = nameMap<Place>();
  const pin = (lat: number, lng: number) => ({ lat, lng, address: null });
  setEntry(places, "Inn", { world: "w", pin: pin(50, 1) });
  setEntry(places, "Stable", { world: "w", pin: pin(50, 1) });
  setEntry(places, "Mill", { world: "w", pin: pin(51, 2) });
  setEntry(places, "Far side", { world: "w", pin: pin(-50, 179) });
  setEntry(places, "Unpinned", { world: "w", pin: null });
  return normaliseLocationMap({
    worlds: [{ id: "w", name: "Here", kind: "real", unit: "km" }],
    places,
    routes: [
      { id: "inn-stable", a: "Inn", b: "Stable" },
      { id: "inn-mill", a: "Inn", b: "Mill" },
      { id: "mill-stable", a: "Mill", b: "Stable" },
    ],
  });
}

const project = (p: { lat: number; lng: number }) => (p.lat < 0 ? null : { x: p.lng * 100, y: 1000 - p.lat * 10 });
const MARKER = 40;
// Two sharing a pin sit 0.62 × 40 ÷ sin(π/2) to either side of it.
const SPREAD = 0.62 * MARKER;
const INN = { x: 100 - SPREAD, y: 500 };
const STABLE = { x: 100 + SPREAD, y: 500 };
const MILL = { x: 200, y: 490 };

describe("route lines over the real map", () => {
  const map = world();
  const frame = overlayFrame(map, "w", pinnedNames(map, ["Inn", "Stable", "Mill", "Far side", "Unpinned"]), project, MARKER, "km");
  const byId = new Map(frame.routes.map((r) => [r.route.id, r]));

  it.each([
    ["between two markers of one shared pin", "inn-stable", INN, STABLE, true],
    ["from a spread marker to a lone pin", "inn-mill", INN, MILL, true],
    ["from a lone pin to a spread marker", "mill-stable", MILL, STABLE, true],
  ])("joins the markers %s", (_what, id, a, b, spread) => {
    const r = byId.get(id)!;
    expect(r.a.x).toBeCloseTo(a.x, 6);
    expect(r.a.y).toBeCloseTo(a.y, 6);
    expect(r.b.x).toBeCloseTo(b.x, 6);
    expect(r.b.y).toBeCloseTo(b.y, 6);
    expect(r.spread).toBe(spread);
  });

  it("leaves a route between lone pins to the map's own layer", () => {
    const lone = normaliseLocationMap({ ...map, routes: [{ id: "mill-keep", a: "Mill", b: "Keep" }] });
    setEntry(lone.places, "Keep", { world: "w", pin: { lat: 52, lng: 3, address: null } });
    const [r] = overlayFrame(lone, "w", pinnedNames(lone, ["Mill", "Keep"]), project, MARKER, "km").routes;
    expect(r!.spread).toBe(false);
    expect(r!.a).toMatchObject(MILL);
  });
});

describe("the story's journeys with no route", () => {
  const map = world();
  const frame = overlayFrame(map, "w", pinnedNames(map, ["Inn", "Stable", "Mill", "Far side", "Unpinned"]), project, MARKER, "km");

  it.each([
    ["two spread markers", "Inn", "Stable", [INN, STABLE]],
    ["a spread marker and a lone pin", "Stable", "Mill", [STABLE, MILL]],
    ["a place behind the globe", "Mill", "Far side", null],
    ["a place with no pin", "Unpinned", "Inn", null],
    ["a place of another world", "Mill", "Nowhere", null],
  ])("between %s", (_what, a, b, ends) => {
    const lines = journeyLines([{ key: `${a}|${b}`, a, b }], frame.markers);
    if (ends === null) return expect(lines).toEqual([]);
    expect(lines).toHaveLength(1);
    expect(lines[0]!.key).toBe(`${a}|${b}`);
    expect(lines[0]!.a.x).toBeCloseTo(ends[0]!.x, 6);
    expect(lines[0]!.a.y).toBeCloseTo(ends[0]!.y, 6);
    expect(lines[0]!.b.x).toBeCloseTo(ends[1]!.x, 6);
    expect(lines[0]!.b.y).toBeCloseTo(ends[1]!.y, 6);
  });
});
