import { describe, expect, it } from "vitest";
import { distanceFromTime, greatCircleKm, journeyTime, modeParams, timePhrase, type FeatureEffect } from "./journeyTimes";
import { durationText, yearsText } from "./durations";
import { normaliseLocationMap, type Route } from "./locationMap";
import { distanceText, routeLengthKm, routeSummary, routeTimeTable } from "./routeTexts";
import { landUnitKm, offeredUnitOf, spaceUnitLy } from "./units";

const route = (r: Partial<Route>): Route => ({ id: "r", a: "A", b: "B", ...r });
const phrase = (mode: string, km: number, surface?: Route["surface"], effects: FeatureEffect[] = []) => {
  const t = journeyTime(mode, km, effects, surface);
  return timePhrase(mode, t.elapsed, t.moving, surface);
};

describe("journey times", () => {
  it.each([
    ["20 miles on foot", "foot", 20 * 1.609, undefined, "6.4 hours on foot"],
    ["100 km on foot", "foot", 100, undefined, "2.5 days on foot (20 hours walking)"],
    ["a plane over 830 km", "plane", 830, undefined, "1.4 hours by plane"],
    ["a ship never stops", "ship", 1000, undefined, "4.2 days by ship"],
    ["a fortnight on foot is told in weeks", "foot", 5 * 8 * 14, undefined, "2 weeks on foot (112 hours walking)"],
    ["a narrowboat: miles plus locks over three", "ship", 9 * 1.609344, { id: "canal", locks: 3 }, "4 hours by ship"],
  ])("%s", (_, mode, km, surface, text) => {
    expect(phrase(mode, km, surface)).toBe(text);
  });

  it.each([
    ["a coach on a track", "coach", { id: "track" }, 5.4, 10],
    ["a car on a track keeps its speed", "car", { id: "track" }, 70, 10],
    ["on foot on a Roman road: six hours a day", "foot", { id: "road", era: "roman" }, 5, 6],
    ["a car on a railway keeps its own speed", "car", { id: "railway" }, 70, 10],
    ["a train in 1888", "train", { id: "railway", era: "1888" }, 74, 16],
    ["an unknown mode is on foot", "hover", null, 5, 8],
  ])("mode parameters: %s", (_, mode, surface, kmh, hoursPerDay) => {
    const p = modeParams(mode, surface);
    expect(p.kmh).toBeCloseTo(kmh, 9);
    expect(p.hoursPerDay).toBeCloseTo(hoursPerDay, 9);
  });

  it("names the source of an era's figure and only then", () => {
    expect(modeParams("train", { id: "railway", era: "1888" }).rate).toMatch(/1888/);
    expect(modeParams("foot", null).rate).toBeNull();
  });

  it.each([
    ["2 days on horseback", { time: 2, timeUnit: "days", mode: "horse" }, 160],
    ["30 hours by ship", { time: 30, mode: "ship" }, 300],
    ["20 hours by coach", { time: 20, mode: "coach" }, 90],
    ["3 hours by narrowboat with 4 locks", { time: 3, mode: "ship", surface: { id: "canal", locks: 4 } }, 5 * 1.609344],
    ["3 hours by narrowboat with 10 locks", { time: 3, mode: "ship", surface: { id: "canal", locks: 10 } }, 0],
    ["a stated distance stands", { distance: 12, time: 3, mode: "ship" }, 12],
    ["a plane's fixed hours come off first", { time: 1 + 23.6 / 60, mode: "plane" }, 830],
  ])("distance from time: %s", (_, r, km) => {
    expect(distanceFromTime(route(r), 1)).toBeCloseTo(km, 6);
  });

  it.each([
    ["no mode", { time: 3 }],
    ["an unknown time unit", { time: 3, timeUnit: "fortnights", mode: "foot" }],
    ["a time of 0", { time: 0, mode: "foot" }],
  ])("no distance from time with %s", (_, r) => {
    expect(distanceFromTime(route(r), 1)).toBeNull();
  });

  it("adds what features along the way cost", () => {
    const effects: FeatureEffect[] = [{ extraKm: 5, movingHours: 1, waitHours: 2, lines: [], gap: false }];
    expect(journeyTime("foot", 10, effects)).toEqual({ elapsed: 6, moving: 4 });
  });
});

describe("duration and years texts", () => {
  it.each([
    [0.004, "1 minute"],
    [0.5, "30 minutes"],
    [1, "1 hour"],
    [47.9, "47.9 hours"],
    [48, "2 days"],
    [335, "14 days"],
    [336, "2 weeks"],
    [1440, "2 months"],
    [17520, "2 years"],
    [8760 * 1500, "1,500 years"],
  ])("%s hours read %s", (hours, text) => {
    expect(durationText(hours)).toBe(text);
  });

  const h = 1 / 8766;
  it.each([
    [0.5 * h, false, "30 minutes"],
    [30 * h, false, "30 hours"],
    [30 * h, true, "30 hours"],
    [1 * h, true, "1 hour"],
    [50 * h, false, "2.1 days"],
    [50 * h, true, "2 days 2 hours"],
    [48 * h, true, "2 days"],
    [0.5, false, "6 months"],
    [1.25, true, "15 months"],
    [5.87, false, "5.9 yrs"],
    [5.5, true, "5 years 183 days"],
    [74886.4, false, "74,886 years"],
    [100, true, "100 years"],
  ])("%s years (exact %s) read %s", (years, exact, text) => {
    expect(yearsText(years, exact)).toBe(text);
  });
});

describe("great-circle distances", () => {
  const london = { lat: 51.5074, lng: -0.1278 };
  it.each([
    ["London to Paris", london, { lat: 48.8566, lng: 2.3522 }, 343.6, 0.05],
    ["London to New York", london, { lat: 40.7128, lng: -74.006 }, 5570, 0.5],
    ["opposite points of the equator", { lat: 0, lng: 0 }, { lat: 0, lng: 180 }, 20015, 0.5],
  ])("%s", (_, a, b, km, within) => {
    expect(Math.abs(greatCircleKm(a, b) - km)).toBeLessThan(within);
  });
});

describe("units", () => {
  it.each([
    ["Miles", 1.609],
    [" km ", 1],
    ["leagues", 4.828],
    ["Versts", 1.0668],
    ["a day's ride", null],
  ])("%s has %s km", (unit, km) => {
    expect(landUnitKm(unit)).toBe(km);
  });

  it.each([
    ["light years", 1],
    ["Lightyear", 1],
    ["LY", 1],
    ["pc", 3.2615637771674333],
    ["astronomical units", 0.00001581250740982066],
    ["lightyearss", null],
  ])("%s has %s light-years", (unit, ly) => {
    expect(spaceUnitLy(unit)).toBe(ly);
  });

  it.each([
    ["mi", "miles"],
    ["kilometers", "km"],
    ["parsec", "parsecs"],
    ["AU", "AU"],
    ["jumps", "other"],
  ])("%s shows as the %s row", (unit, row) => {
    expect(offeredUnitOf(unit)).toBe(row);
  });

  it.each([
    [12.4, "miles", "miles", "12 miles"],
    [5, "km", "miles", "3.1 miles"],
    [2000, "miles", "km", "3,218 km"],
    [7.25, "leagues", "miles", "7.3 leagues"],
    [2, "", "miles", "2 units"],
  ])("%s %s shows to a reader of %s as %s", (value, unit, reader, text) => {
    expect(distanceText(value, unit, reader as "miles" | "km")).toBe(text);
  });
});

describe("route summaries", () => {
  const map = (routes: Partial<Route>[], world: object = { id: "w", name: "W", kind: "invented", unit: "miles" }, places: object = {}) =>
    normaliseLocationMap({ worlds: [world], places, routes: routes.map((r) => route(r)) });

  it.each([
    ["a distance and a mode", { distance: 20, mode: "foot" }, "20 miles · 6.4 hours on foot"],
    ["a stated time and a mode", { time: 2, timeUnit: "days", mode: "horse" }, "≈ 99 miles · 2 days on horseback"],
    [
      "a railway with its era",
      { distance: 100, mode: "train", surface: { id: "railway", era: "1888" } },
      "100 miles · 2.2 hours by train · by rail, 1888",
    ],
    ["a way with one era", { distance: 10, mode: "car", surface: { id: "motorway" } }, "10 miles · 11 minutes by car · on a motorway"],
    ["an obstacle", { distance: 3, crossing: "river" }, "3 miles · over a river"],
    ["nothing", {}, ""],
  ])("%s", (_, r, text) => {
    const m = map([r]);
    expect(routeSummary(m, m.routes[0]!)).toBe(text);
  });

  it("leaves the obstacle out for a map label, or when the route has features", () => {
    const m = map([
      { distance: 3, crossing: "river" },
      { distance: 3, crossing: "river", features: [{ id: "f", look: { kind: "river" } }] as unknown as Route["features"] },
    ]);
    expect(routeSummary(m, m.routes[0]!, { withCrossing: false })).toBe("3 miles");
    expect(routeSummary(m, m.routes[1]!)).toBe("3 miles");
  });

  it("uses the pins on a real map, with the detour", () => {
    const places = { A: { pin: { lat: 51.5074, lng: -0.1278 } }, B: { pin: { lat: 48.8566, lng: 2.3522 } } };
    const m = map([{ mode: "car" }], { id: "w", name: "W", kind: "real", unit: "km" }, places);
    expect(routeLengthKm(m, m.routes[0]!)).toBeCloseTo(343.56, 1);
    expect(routeSummary(m, m.routes[0]!, { reader: "km" })).toBe("≈ 344 km · 6.4 hours by car");
  });

  it("has no length across worlds", () => {
    const m = normaliseLocationMap({
      worlds: [
        { id: "w", name: "W", kind: "invented", unit: "km" },
        { id: "v", name: "V", kind: "invented", unit: "km" },
      ],
      places: { B: { world: "v" } },
      routes: [route({ distance: 5 })],
    });
    expect(routeLengthKm(m, m.routes[0]!)).toBeNull();
  });

  it("gives the space trip on both clocks, or the home time alone faster than light", () => {
    const world = {
      id: "s",
      name: "S",
      kind: "space",
      unit: "light-years",
      craft: [
        { id: "torch", name: "Torch", kind: "sublight", accelG: 1 },
        { id: "warp", name: "Warp", kind: "warp-cubed", warp: 5 },
      ],
    };
    const m = map(
      [
        { distance: 4.2465, craft: "torch" },
        { distance: 4.2465, craft: "warp" },
        { time: 3, timeUnit: "days", timeClock: "aboard" },
      ],
      world,
    );
    expect(routeSummary(m, m.routes[0]!)).toBe("4.2 light-years · 5.9 yrs home · 3.5 yrs aboard");
    expect(routeSummary(m, m.routes[1]!)).toBe("4.2 light-years · 12.4 days");
    expect(routeSummary(m, m.routes[2]!)).toBe("3 days aboard");
  });

  it("tables the times of every mode the way allows, the route's own marked", () => {
    const { rows, note } = routeTimeTable(route({ mode: "foot" }), 10, false);
    expect(rows.map((r) => r.mode)).toEqual(["foot", "run", "horse", "coach", "train", "car", "plane"]);
    expect(rows[0]).toEqual({ mode: "foot", label: "On foot", text: "2 hours", own: true });
    expect(note).toBeNull();
    const rail = routeTimeTable(route({ surface: { id: "railway" } }), 60, true);
    expect(rail.rows).toEqual([{ mode: "train", label: "By train", text: "1 hour", own: false }]);
    expect(rail.note).toMatch(/straight/);
  });
});
