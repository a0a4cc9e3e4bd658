import { describe, expect, it } from "vitest";
import fc from "fast-check";
import { normaliseLocationMap, type Feature, type LocationMap, type Route } from "./locationMap";
import {
  defaultShare,
  featureLines,
  featureSplit,
  lengthenRoute,
  makeLocation,
  moveFeature,
  presentAt,
  putFeature,
  reorderFeatures,
  removeFeature,
  whenText,
} from "./routeFeatures";

const look = { v: 1 as const, kind: "peak", choices: {}, seed: 1, heightM: null, widthKm: null, turn: 30, tilt: 52 };
const feature = (id: string, at: number | null = null, extra: Partial<Feature> = {}): Feature => ({
  id,
  look,
  snap: null,
  frame: null,
  at,
  past: null,
  passM: null,
  heldHours: null,
  ...extra,
});
const route = (features: Feature[], extra: Partial<Route> = {}): Route => ({ id: "rt-1", a: "Ford", b: "Keep", features, ...extra });
const shares = (r: Route) => (r.features ?? []).map((f) => [f.id, f.at]);

describe("where features sit", () => {
  it.each([
    [0, 1, 0.5],
    [0, 3, 0.2],
    [1, 3, 0.5],
    [2, 3, 0.8],
  ])("feature %s of %s sits at %s", (index, count, share) => {
    expect(defaultShare(index, count)).toBeCloseTo(share, 12);
  });

  it("puts a new feature at its share among explicit shares, appends one without", () => {
    const r = route([feature("x"), feature("y")]);
    expect(shares(putFeature(r, feature("n"), 0.5))).toEqual([
      ["x", 0.2],
      ["n", 0.5],
      ["y", 0.8],
    ]);
    expect(shares(putFeature(r, feature("n")))).toEqual([
      ["x", null],
      ["y", null],
      ["n", null],
    ]);
    expect(shares(putFeature(r, feature("y", null, { past: "over" })))).toEqual([
      ["x", null],
      ["y", null],
    ]);
  });

  it("stores a drop at the very end as 0.95 and sorts by share", () => {
    const r = route([feature("x"), feature("y"), feature("z")]);
    expect(shares(moveFeature(r, "x", 1.2))).toEqual([
      ["y", 0.5],
      ["z", 0.8],
      ["x", 0.95],
    ]);
    expect(shares(moveFeature(r, "z", 0.12345))).toEqual([
      ["z", 0.123],
      ["x", 0.2],
      ["y", 0.5],
    ]);
  });

  it("reorders only when every feature is named, and spreads them evenly again", () => {
    const r = route([feature("x", 0.1), feature("y", 0.9)]);
    expect(shares(reorderFeatures(r, ["y", "x"]))).toEqual([
      ["y", null],
      ["x", null],
    ]);
    expect(reorderFeatures(r, ["y"])).toBe(r);
    expect(reorderFeatures(r, ["y", "y"])).toBe(r);
  });

  it("removes a feature, and the list becomes null when empty", () => {
    expect(removeFeature(route([feature("x")]), "x").features).toBeNull();
  });

  it.each([
    [{ from: 2, to: 4 }, 3, true],
    [{ from: 2, to: 4 }, 5, false],
    [{ from: 2, to: null }, 9, true],
    [{ from: null, to: 4 }, 0, true],
    [{ from: 2, to: 4 }, null, true],
  ])("a feature there in %j is present at step %s: %s", (when, step, present) => {
    expect(presentAt(feature("x", null, { when }), step)).toBe(present);
  });

  it.each([
    [{ from: 3, to: 3 }, "Only in Arrival"],
    [{ from: 1, to: 3 }, "Step 1 to Arrival"],
    [{ from: 1, to: null }, "From Step 1 on"],
    [{ from: null, to: 3 }, "Until Arrival"],
  ])("%j reads %s", (when, text) => {
    expect(whenText(when, (s) => (s === 3 ? "Arrival" : undefined))).toBe(text);
  });
});

describe("feature texts", () => {
  const effect = (extra: Partial<{ extraKm: number; waitHours: number; gap: boolean; lines: string[] }>) => ({
    extraKm: 0,
    movingHours: 0,
    waitHours: 0,
    lines: [],
    gap: false,
    ...extra,
  });

  it("lists what the present features add, and asks for the times that have no figure", () => {
    const present = [
      { name: "Lake", effect: effect({ extraKm: 5.7, lines: ["Around the lake: 5.7 km further."] }) },
      { name: "Fort", effect: effect({ gap: true, lines: ["ignored: adds nothing"] }) },
      { name: "Dragon", effect: effect({ gap: true }) },
    ];
    expect(featureLines(route([], { mode: "foot" }), present)).toEqual([
      "Around the lake: 5.7 km further.",
      "No time is added for the fort and the dragon: there's no published figure. Click a picture below to give one.",
    ]);
    expect(featureLines(route([], { mode: "foot" }), present.slice(1, 2))[0]).toMatch(/for the fort: .* Click its picture below/);
    expect(featureLines(route([]), present.slice(1))).toEqual([]);
  });

  it("shows no feature lines on a route that states its time", () => {
    expect(featureLines(route([], { time: 3, mode: "foot" }), [{ name: "Lake", effect: effect({ extraKm: 5, lines: ["x"] }) }])).toEqual(
      [],
    );
  });

  it.each([
    [40, 0.25, ["≈ 10 miles", "≈ 30 miles"]],
    [400, 0.25, ["≈ 100 miles", "≈ 300 miles"]],
    [null, 0.25, ["25%", "75%"]],
  ])("splits a route of %s at %s", (length, share, texts) => {
    expect(featureSplit(length, share, "miles")).toEqual(texts);
  });

  it("lengthens a route to the whole of its features' widths", () => {
    expect(lengthenRoute(route([]), 30, 1.609).distance).toBe(19);
  });
});

describe("making a location of a feature", () => {
  const mapWith = (features: Feature[], extra: Partial<Route> = {}): LocationMap =>
    normaliseLocationMap({
      worlds: [{ id: "w", name: "W", kind: "invented", unit: "miles" }],
      places: { Ford: { world: "w", at: { x: 0, y: 0 } }, Keep: { world: "w", at: { x: 40, y: 0 } } },
      routes: [route(features, { distance: 40, note: "old road", ...extra })],
    });
  const make = (map: LocationMap, featureId: string, name = "Tower") =>
    makeLocation(map, { routeId: "rt-1", featureId, name, locations: ["Ford", "Keep"], random: () => 0.5 });

  it("splits a 40-mile route at 0.25 into 10 and 30 miles, each feature on its half", () => {
    const out = make(mapWith([feature("before", 0.1), feature("here", 0.25), feature("after", 0.625)]), "here");
    if (out.kind !== "made") throw new Error(out.kind);
    const [first, second] = out.map.routes;
    expect([first!.id, first!.a, first!.b, first!.distance, first!.note]).toEqual(["rt-1-iiiiia", "Ford", "Tower", 10, "old road"]);
    expect([second!.id, second!.a, second!.b, second!.distance, second!.note]).toEqual(["rt-1-iiiiib", "Tower", "Keep", 30, null]);
    expect(shares(first!)).toEqual([["before", 0.4]]);
    expect(shares(second!)).toEqual([["after", 0.5]]);
    expect(out.map.places.Tower).toEqual({ world: "w", pin: null, at: { x: 10, y: 0 }, look });
  });

  it.each([
    ["at 0", 0, 0.05],
    ["at 1", 1, 0.95],
  ])("a feature %s splits within the route, the feature gone from both halves", (_, at, s) => {
    const out = make(mapWith([feature("edge", at), feature("mid", 0.5)]), "edge");
    if (out.kind !== "made") throw new Error(out.kind);
    const [first, second] = out.map.routes;
    expect(first!.distance).toBeCloseTo(40 * s, 9);
    expect(second!.distance).toBeCloseTo(40 * (1 - s), 9);
    const all = [...(first!.features ?? []), ...(second!.features ?? [])];
    expect(all.map((f) => f.id)).toEqual(["mid"]);
    for (const f of all) expect(f.at! >= 0 && f.at! <= 1 && Number.isFinite(f.at)).toBe(true);
  });

  it("keeps every share on both halves within 0 to 1 and both halves longer than 0, wherever the features sit", () => {
    const share = fc.oneof(fc.constant(null), fc.constantFrom(0, 1), fc.double({ min: 0, max: 1, noNaN: true }));
    fc.assert(
      fc.property(fc.array(share, { minLength: 1, maxLength: 6 }), fc.nat(5), (shares, pick) => {
        const features = shares.map((at, i) => feature(`f${i}`, at));
        const out = make(mapWith(features), `f${pick % features.length}`);
        if (out.kind !== "made") throw new Error(out.kind);
        const [first, second] = out.map.routes;
        expect(first!.distance! > 0 && second!.distance! > 0).toBe(true);
        const rest = [...(first!.features ?? []), ...(second!.features ?? [])];
        expect(rest).toHaveLength(features.length - 1);
        for (const f of rest) expect(f.at! >= 0 && f.at! <= 1).toBe(true);
      }),
      { numRuns: 200 },
    );
  });

  it.each([
    [
      "a name already a location, ignoring case",
      "keep",
      "feature",
      { kind: "refused", message: "There is already a location called Keep." },
    ],
    ["a feature that is gone", "Tower", "gone", { kind: "refused", message: "That feature has changed. Pick it again." }],
    ["a blank name", "  ", "feature", { kind: "unchanged" }],
  ])("refuses %s", (_, name, featureId, outcome) => {
    expect(make(mapWith([feature("feature", 0.5)]), featureId, name)).toEqual(outcome);
  });

  it("refuses a name that only a map place has", () => {
    const map = mapWith([feature("f", 0.5)]);
    map.places.Tower = { world: "w", pin: null };
    expect(make(map, "f")).toEqual({ kind: "refused", message: "That feature has changed. Pick it again." });
  });

  it("leaves the time alone on a route that states none", () => {
    const out = make(mapWith([feature("f", 0.5)], { time: 8 }), "f");
    if (out.kind !== "made") throw new Error(out.kind);
    expect(out.map.routes.map((r) => r.time)).toEqual([4, 4]);
    const bare = make(mapWith([feature("f", 0.5)]), "f");
    if (bare.kind !== "made") throw new Error(bare.kind);
    expect(bare.map.routes[0]).not.toHaveProperty("time");
  });
});
