import { describe, expect, it } from "vitest";
import { normaliseLocationMap } from "../../model";
import { canAddRoute, digitsAndPoints, freshRouteForm, routeFromForm, withMode, type RouteContext } from "./addRouteForm";
import { closedRouteText, needsGetStarted, routesFrom, routesStartClosed } from "./placeRoutes";
import { pinAddress, pinCoordinates, scenesAndCharacters } from "./placeTexts";

const land: RouteContext = { kind: "invented", elsewhere: false, factor: 1 };

describe("the add-route form", () => {
  it("stores 12 typed in kilometres on a miles world as 12 ÷ 1.609 miles", () => {
    const form = { ...freshRouteForm(), to: "Mill", distance: "12" };
    expect(routeFromForm(form, "Harbour", { ...land, factor: 1.609 }).distance).toBeCloseTo(12 / 1.609, 12);
  });

  it("stores no distance to a location in another world, even one typed", () => {
    const form = { ...freshRouteForm(), to: "Moonbase", distance: "40" };
    expect(routeFromForm(form, "Harbour", { ...land, elsewhere: true }).distance).toBeNull();
  });

  it("clears a railway when the mode becomes by car, and keeps it for the train", () => {
    const railway = { ...freshRouteForm(), surface: { id: "railway" } };
    expect(withMode(railway, "car").surface).toBeNull();
    expect(withMode(railway, "train").surface).toEqual({ id: "railway" });
  });

  it("adds a time with its unit and, on space worlds, the clock and craft but no mode or way", () => {
    const form = {
      ...freshRouteForm(),
      to: "Tau",
      time: "3",
      timeUnit: "years" as const,
      mode: "ship" as const,
      surface: { id: "sealane" },
      clock: "aboard" as const,
      craft: "craft-1",
    };
    expect(routeFromForm(form, "Sol", { kind: "space", elsewhere: false, factor: 1 })).toEqual({
      a: "Sol",
      b: "Tau",
      distance: null,
      time: 3,
      timeUnit: "years",
      mode: null,
      craft: "craft-1",
      timeClock: "aboard",
    });
  });

  it.each<[string, Partial<ReturnType<typeof freshRouteForm>>, Partial<RouteContext>, boolean]>([
    ["no location chosen", { distance: "5" }, {}, false],
    ["a location and nothing known", { to: "Mill" }, {}, false],
    ["a zero distance", { to: "Mill", distance: "0" }, {}, false],
    ["a distance", { to: "Mill", distance: "2.5" }, {}, true],
    ["a time", { to: "Mill", time: "1" }, {}, true],
    ["a mode", { to: "Mill", mode: "horse" }, {}, true],
    ["a real world, whose pins give the distance", { to: "Mill" }, { kind: "real" }, true],
    ["another world", { to: "Mill" }, { elsewhere: true }, true],
  ])("with %s, Add route is enabled: %s", (_what, fields, ctx, enabled) => {
    expect(canAddRoute({ ...freshRouteForm(), ...fields }, { ...land, ...ctx })).toBe(enabled);
  });

  it("keeps digits and points of what is typed", () => {
    expect(digitsAndPoints("1,200.5 km")).toBe("1200.5");
  });
});

describe("the routes from a place", () => {
  const map = normaliseLocationMap({
    worlds: [
      { id: "w1", name: "Coast", kind: "invented", unit: "miles" },
      { id: "w2", name: "Moon", kind: "invented", unit: "km" },
    ],
    places: { Harbour: { world: "w1" }, Mill: { world: "w1" }, Crater: { world: "w2" } },
    routes: [
      { id: "rt-1", a: "Harbour", b: "Mill", distance: 3 },
      { id: "rt-2", a: "Crater", b: "Harbour" },
      { id: "rt-3", a: "Mill", b: "Crater" },
    ],
  });

  it("lists the other end, with its world when it lies elsewhere", () => {
    expect(routesFrom(map, "Harbour").map((r) => [r.route.id, r.other, r.elsewhere])).toEqual([
      ["rt-1", "Mill", null],
      ["rt-2", "Crater", "Moon"],
    ]);
  });

  it.each([
    [2, false],
    [3, true],
  ])("%i routes start closed: %s", (n, closed) => {
    expect(routesStartClosed(n)).toBe(closed);
  });

  it.each([
    ["3 miles", 2, "3 miles"],
    ["", 1, "1 feature"],
    ["", 2, "2 features"],
    ["", 0, "Not stated"],
  ])("a closed row with text %j and %i features reads %s", (text, features, out) => {
    expect(closedRouteText(text, features)).toBe(out);
  });

  it("asks to get started only when nothing is known", () => {
    const none = { routes: 0, scenes: 0, unplaced: 0, characters: 0, threads: 0 };
    expect([needsGetStarted(none), needsGetStarted({ ...none, characters: 1 })]).toEqual([true, false]);
  });
});

describe("the place texts", () => {
  it("reads a pin without an address as dropped on the map, at five decimals", () => {
    const pin = { lat: 51.50735, lng: -0.1277583, address: null };
    expect([pinAddress(pin), pinCoordinates(pin)]).toEqual(["Dropped on the map", "51.50735, -0.12776"]);
  });

  it.each([
    [1, 1, "1 scene · 1 character"],
    [0, 2, "0 scenes · 2 characters"],
  ])("%i scenes and %i characters", (s, c, line) => {
    expect(scenesAndCharacters(s, c)).toBe(line);
  });
});
