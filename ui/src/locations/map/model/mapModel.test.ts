import { describe, expect, it } from "vitest";
import { normaliseLocationMap, type Journey, type LocationMap } from "../../model";
import {
  drawnScene,
  fittedView,
  initials,
  misfitNotice,
  placeAt,
  placedLabels,
  routeTension,
  stubEnd,
  stubLabel,
  scaleBar,
  setAsideJourney,
  suggestedJourneys,
  travellersLine,
} from ".";

function mapOf(value: unknown): LocationMap {
  return normaliseLocationMap(value);
}

const journey = (from: string, to: string, chars: string[], toStep = 1): Journey => ({
  from,
  to,
  fromIdx: 0,
  toIdx: 1,
  fromStep: 0,
  toStep,
  chars,
  tension: null,
});

describe("suggested journeys", () => {
  const base = {
    worlds: [
      { id: "w1", name: "Coast", kind: "invented", unit: "miles" },
      { id: "w2", name: "Far shore", kind: "invented", unit: "miles" },
    ],
    places: { Harbour: { world: "w1" }, Mill: { world: "w1" }, Keep: { world: "w1" }, Isle: { world: "w2" }, Tower: { world: "w2" } },
    routes: [
      { id: "r1", a: "Harbour", b: "Mill", distance: 3 },
      { id: "r2", a: "Mill", b: "Keep", distance: 4 },
    ],
  };

  it("leaves out pairs joined through another place, pairs set aside, and journeys with no end in the world", () => {
    const map = mapOf({ ...base, notRoutes: [["Isle", "Keep"]] });
    const trips = [journey("Harbour", "Keep", ["Ada"]), journey("Keep", "Isle", ["Ada"]), journey("Isle", "Tower", ["Ada"])];
    expect(suggestedJourneys(map, trips, "w1")).toEqual([]);
  });

  it("merges a pair travelled both ways, uniting the travellers and keeping the first journey", () => {
    const map = mapOf(base);
    const first = journey("Harbour", "Isle", ["Ada"], 2);
    const out = suggestedJourneys(map, [first, journey("Isle", "Harbour", ["Bram", "Ada"], 5)], "w1");
    expect(out).toEqual([{ a: "Harbour", b: "Isle", chars: ["Ada", "Bram"], first }]);
  });

  it("a pair set aside stays set aside, and is written once", () => {
    const once = setAsideJourney(mapOf(base), "Harbour", "Isle");
    expect(setAsideJourney(once, "Isle", "Harbour").notRoutes).toEqual([["Harbour", "Isle"]]);
    expect(suggestedJourneys(once, [journey("Isle", "Harbour", [])], "w1")).toEqual([]);
  });

  it.each([
    [[], null, "The story travels this way. No route yet."],
    [["Ada"], "Ch 3", "Ada travels this way in Ch 3. No route yet."],
    [["Ada", "Bram", "Cora"], null, "Ada, Bram and Cora travel this way. No route yet."],
  ])("travellers %j arriving in %s read %s", (chars, label, text) => {
    expect(travellersLine(chars, label)).toBe(text);
  });
});

describe("the drawn scene", () => {
  it("labels a 20-mile walk with its distance and time, in miles or kilometres", () => {
    const map = mapOf({ routes: [{ id: "r1", a: "Harbour", b: "Mill", distance: 20, mode: "foot" }] });
    expect(drawnScene(map, "world-1", ["Harbour", "Mill"], "miles").routes[0]!.label).toBe("20 miles · 6.4 hours on foot");
    expect(drawnScene(map, "world-1", ["Harbour", "Mill"], "km").routes[0]!.label).toBe("32 km · 6.4 hours on foot");
  });

  it("marks routes that cannot all be true and says how many", () => {
    const map = mapOf({
      routes: [
        { id: "ab", a: "A", b: "B", distance: 1 },
        { id: "bc", a: "B", b: "C", distance: 1 },
        { id: "ac", a: "A", b: "C", distance: 10 },
      ],
    });
    const scene = drawnScene(map, "world-1", ["A", "B", "C"], "miles");
    const misfit = scene.routes.find((r) => r.misfit)!;
    expect(misfit.route.id).toBe("ac");
    expect(misfit.label.startsWith("⚠ 10 miles")).toBe(true);
    expect(misfitNotice(scene.layout.misfits.length)).toBe(
      "⚠ One route does not fit with the others: the distances stated cannot all be true. The dashed lines show which.",
    );
  });

  it("flies the torch ship over 4.2465 light-years", () => {
    const map = mapOf({
      worlds: [
        {
          id: "s",
          name: "Stars",
          kind: "space",
          unit: "light-years",
          craft: [{ id: "craft-t", name: "Torch ship", kind: "sublight", accelG: 1 }],
        },
      ],
      places: { Sol: { world: "s" }, "Alpha Centauri": { world: "s" } },
      routes: [{ id: "r", a: "Sol", b: "Alpha Centauri", distance: 4.2465, craft: "craft-t" }],
    });
    expect(drawnScene(map, "s", ["Sol", "Alpha Centauri"], "miles").routes[0]!.label).toBe(
      "4.2 light-years · 5.9 yrs home · 3.5 yrs aboard",
    );
  });

  it("a dragged marker is stored as its place's hand placement and the layout keeps it there", () => {
    const map = mapOf({ routes: [{ id: "r1", a: "Harbour", b: "Mill", distance: 10 }] });
    const moved = placeAt(map, "Harbour", "world-1", { x: 40, y: -5 });
    expect(moved.places.Harbour).toEqual({ world: "world-1", pin: null, at: { x: 40, y: -5 } });
    expect(map.places.Harbour).toBeUndefined();
    const pos = drawnScene(moved, "world-1", ["Harbour", "Mill"], "miles").layout.pos;
    expect(pos.Harbour).toEqual({ x: 40, y: -5 });
    expect(Math.hypot(pos.Mill!.x - 40, pos.Mill!.y + 5)).toBeCloseTo(10, 6);
  });
});

describe("geometry", () => {
  it("fits a layout into the area right of the side panel, centre on centre", () => {
    const t = fittedView(
      [
        { x: 0, y: 0 },
        { x: 10, y: 5 },
      ],
      1466,
      826,
    );
    // Area 890 × 640 from (466, 56): the width limits the scale.
    expect(t.k).toBe(89);
    expect([t.x + 5 * t.k, t.y + 2.5 * t.k]).toEqual([466 + 445, 56 + 320]);
    expect(fittedView([{ x: 3, y: 4 }], 1466, 826).k).toBe(1);
  });

  it.each([
    [1, { value: 100, px: 100 }],
    [2, { value: 50, px: 100 }],
    [0.3, { value: 500, px: 150 }],
    [50, { value: 2, px: 100 }],
  ])("the scale bar at %d px per unit is %j", (d, bar) => {
    expect(scaleBar(d)).toEqual(bar);
  });

  it.each([
    ["The Old Harbour", "OH"],
    ["mill", "M"],
    ["  Ényo   bay far ", "ÉB"],
  ])("initials of %j are %s", (name, out) => {
    expect(initials(name)).toBe(out);
  });

  it("leaves out a label that would overlap one drawn, but never the selected one's", () => {
    const at = { x: 100, y: 100 };
    const labels = placedLabels(
      [
        { name: "Mill", at, selected: false, present: false, scenes: 5 },
        { name: "Keep", at, selected: false, present: false, scenes: 1 },
        { name: "Tower", at, selected: true, present: false, scenes: 0 },
      ],
      40,
    );
    expect([...labels].sort()).toEqual(["Tower"]);
  });
});

describe("routes out of the world and route tension", () => {
  it.each([
    ["Far shore", "Isle", "To Far shore › Isle"],
    ["Mars", " mars ", "To Mars"],
  ])("a stub to %s at %j reads %s", (world, place, text) => {
    expect(stubLabel(world, place)).toBe(text);
  });

  it("a stub heads away from the centre to the area's edge, and a second one turns aside", () => {
    const area = { left: 380, right: 1476, top: 40, bottom: 876 };
    expect(stubEnd({ x: 900, y: 300 }, { x: 900, y: 500 }, area, 0)).toEqual({ x: 900, y: 40 });
    expect(stubEnd({ x: 1000, y: 500 }, { x: 900, y: 500 }, area, 0)).toEqual({ x: 1476, y: 500 });
    const turned = stubEnd({ x: 1000, y: 500 }, { x: 900, y: 500 }, area, 1);
    expect(turned.y).toBeLessThan(500);
  });

  it("colours by the highest tension over the story, or by the last journey made at a step", () => {
    const route = { id: "r", a: "Harbour", b: "Mill" };
    const trips = [
      { ...journey("Harbour", "Mill", ["Ada"], 1), tension: 2 },
      { ...journey("Mill", "Harbour", ["Ada"], 4), tension: 1 },
      { ...journey("Mill", "Keep", ["Ada"], 5), tension: 3 },
    ];
    expect(routeTension(route, trips, null)).toBe(2);
    expect(routeTension(route, trips, 0)).toBeNull();
    expect(routeTension(route, trips, 3)).toBe(2);
    expect(routeTension(route, trips, 6)).toBe(1);
  });
});
