import { describe, expect, it } from "vitest";
import fc from "fast-check";
import { blankCraft } from "./craft";
import { emptyLocationMap, normaliseLocationMap } from "./locationMap";
import { normaliseExtraLocations, normaliseLocationProfiles } from "./profiles";

const peak = { v: 1, kind: "peak", choices: {}, seed: 1, heightM: null, widthKm: null, turn: 30, tilt: 52 };
const PNG = "data:image/png;base64,iVBORw0KGgo=";
const frame = { span: 10, ox: 1, oy: 2, x: 0, y: 0, w: 5, h: 4 };
const json = (v: unknown) => JSON.parse(JSON.stringify(v)) as unknown;

describe("normaliseLocationMap", () => {
  it.each([null, 7, "map", [], [1, 2], true])("reads %j as the empty record", (value) => {
    expect(json(normaliseLocationMap(value))).toEqual(json(emptyLocationMap()));
  });

  it.each([
    [
      "a kind of invented with parsecs reads as space",
      { id: "w", name: "W", kind: "invented", unit: "parsecs" },
      { id: "w", name: "W", kind: "space", unit: "parsecs" },
    ],
    [
      "an unknown kind reads as invented",
      { id: "w", name: "W", kind: "moon", unit: "km" },
      { id: "w", name: "W", kind: "invented", unit: "km" },
    ],
    [
      "a dark look is not kept",
      { id: "w", name: "W", kind: "real", unit: "km", look: "dark" },
      { id: "w", name: "W", kind: "real", unit: "km" },
    ],
    [
      "a daylight look is",
      { id: "w", name: "W", kind: "real", unit: null, look: "daylight" },
      { id: "w", name: "W", kind: "real", unit: null, look: "daylight" },
    ],
    [
      "a unit that is not a text becomes null",
      { id: "w", name: "W", kind: "real", unit: 3 },
      { id: "w", name: "W", kind: "real", unit: null },
    ],
  ])("worlds: %s", (_, world, expected) => {
    expect(normaliseLocationMap({ worlds: [world] }).worlds).toEqual([expected]);
  });

  it("drops worlds without a text id and name", () => {
    expect(normaliseLocationMap({ worlds: [{ id: 1, name: "A" }, { id: "b" }, "x"] }).worlds).toEqual([]);
  });

  it.each([
    ["a self-route", { id: "r", a: "A", b: "A" }, null],
    ["a route without an id", { a: "A", b: "B" }, null],
    [
      "an unknown crossing",
      { id: "r", a: "A", b: "B", crossing: "lava", extra: { kept: 1 } },
      { id: "r", a: "A", b: "B", crossing: null, extra: { kept: 1 } },
    ],
    [
      "mistyped numbers and texts",
      { id: "r", a: "A", b: "B", distance: "10", time: Infinity, timeUnit: 3, mode: ["foot"], note: { x: 1 } },
      { id: "r", a: "A", b: "B", distance: null, time: null, timeUnit: null, mode: null, note: null },
    ],
    [
      "a canal with fractional locks",
      { id: "r", a: "A", b: "B", surface: { id: "canal", locks: 3.6 } },
      { id: "r", a: "A", b: "B", surface: { id: "canal", locks: 4 } },
    ],
    ["an unknown way", { id: "r", a: "A", b: "B", surface: { id: "lane" } }, { id: "r", a: "A", b: "B", surface: null }],
    [
      "an era of another way",
      { id: "r", a: "A", b: "B", surface: { id: "road", era: "1888" } },
      { id: "r", a: "A", b: "B", surface: { id: "road" } },
    ],
    [
      "an odd clock and craft",
      { id: "r", a: "A", b: "B", timeClock: "ship", craft: 4 },
      { id: "r", a: "A", b: "B", timeClock: null, craft: null },
    ],
    [
      "features that are all malformed",
      { id: "r", a: "A", b: "B", features: [{ id: "f" }, 3] },
      { id: "r", a: "A", b: "B", features: null },
    ],
  ])("routes: %s", (_, route, expected) => {
    expect(normaliseLocationMap({ routes: [route] }).routes).toEqual(expected === null ? [] : [expected]);
  });

  it.each([
    [{ at: 1.7 }, { at: 1 }],
    [{ at: -0.2 }, { at: 0 }],
    [{ at: "0.5" }, { at: null }],
    [{ when: { from: 7.9, to: 2 } }, { when: { from: 2, to: 7 } }],
    [{ when: { from: -1, to: "x" } }, {}],
    [
      { past: "over", passM: 0, heldHours: 0 },
      { past: "over", passM: null, heldHours: 0 },
    ],
    [
      { past: "teleport", passM: 900, heldHours: -1 },
      { past: null, passM: 900, heldHours: null },
    ],
    [
      { snap: "https://example.org/a.png", frame },
      { snap: null, frame },
    ],
    [
      { snap: PNG, frame: { ...frame, w: 0 } },
      { snap: PNG, frame: null },
    ],
  ])("features: %j", (given, expected) => {
    const [route] = normaliseLocationMap({
      routes: [{ id: "r", a: "A", b: "B", features: [{ id: "f", look: { kind: "peak" }, ...given }] }],
    }).routes;
    expect(route!.features).toEqual([
      { id: "f", look: peak, snap: null, frame: null, at: null, past: null, passM: null, heldHours: null, ...expected },
    ]);
  });

  it("keeps only the look's texts and finite numbers", () => {
    const map = normaliseLocationMap({ places: { A: { look: { kind: "peak", choices: { rock: "Granite", x: [1], h: 2, n: NaN } } } } });
    expect(map.places.A!.look).toEqual({ ...peak, choices: { rock: "Granite", h: 2 } });
  });

  it.each([
    [
      "a snapshot with no valid look loses it and what hangs on it",
      { look: { kind: " " }, lookSnap: PNG, lookFrame: frame, lookSpan: 3 },
      {},
    ],
    ["a remote snapshot is dropped", { look: { kind: "peak" }, lookSnap: "https://example.org/p.png", lookFrame: frame }, { look: peak }],
    [
      "a full picture is kept",
      { look: { kind: "peak" }, lookSnap: PNG, lookFrame: frame, lookSpan: 3 },
      { look: peak, lookSnap: PNG, lookFrame: frame, lookSpan: 3 },
    ],
    [
      "a span of 0 is dropped",
      { look: { kind: "peak" }, lookSnap: PNG, lookFrame: frame, lookSpan: 0 },
      { look: peak, lookSnap: PNG, lookFrame: frame },
    ],
    ["a pin keeps a text address or none", { pin: { lat: 1, lng: 2, address: { street: 1 } } }, { pin: { lat: 1, lng: 2, address: null } }],
    ["a pin with a text latitude is dropped", { pin: { lat: "1", lng: 2 }, at: { x: 1, y: Infinity } }, {}],
  ])("places: %s", (_, place, expected) => {
    expect(normaliseLocationMap({ places: { A: place } }).places.A).toEqual({ world: null, pin: null, ...expected });
  });

  it('keeps a place called "__proto__" as an entry like any other', () => {
    const map = normaliseLocationMap(JSON.parse('{"places": {"__proto__": {"world": "w"}, "Dock": {}}}'));
    expect(Object.keys(map.places)).toEqual(["__proto__", "Dock"]);
    expect(map.places["__proto__"]).toEqual({ world: "w", pin: null });
    expect(JSON.stringify(map.places)).toBe('{"__proto__":{"world":"w","pin":null},"Dock":{"world":null,"pin":null}}');
  });

  it("keeps notRoutes pairs of two different texts and photoSize large only", () => {
    const map = normaliseLocationMap({ notRoutes: [["A", "B"], ["A", "A"], ["A"], ["A", 2], "AB"], photoSize: "small" });
    expect(map.notRoutes).toEqual([["A", "B"]]);
    expect(map).not.toHaveProperty("photoSize");
    expect(normaliseLocationMap({ notRoutes: [["A", "A"]], photoSize: "large" })).toMatchObject({ photoSize: "large" });
    expect(normaliseLocationMap({ notRoutes: [["A", "A"]] })).not.toHaveProperty("notRoutes");
  });

  it("keeps craft in normal form, and none when the list is empty", () => {
    const map = normaliseLocationMap({
      worlds: [
        {
          id: "s",
          name: "S",
          kind: "space",
          unit: "ly",
          craft: [{ id: "c", name: "Hope", accelG: "1", brakes: "yes", topSpeedC: 0.5 }, { id: 2 }],
        },
        { id: "t", name: "T", kind: "space", unit: "ly", craft: [] },
      ],
    });
    expect(map.worlds[0]!.craft).toEqual([{ ...blankCraft("c", "Hope", "sublight"), topSpeedC: 0.5 }]);
    expect(map.worlds[1]).not.toHaveProperty("craft");
  });
});

describe("normaliseLocationProfiles and normaliseExtraLocations", () => {
  it("keeps picture photos only, at most 24, and entries of known fields", () => {
    const gallery = [...Array.from({ length: 30 }, () => PNG), "https://example.org/x.jpg"];
    const out = normaliseLocationProfiles({
      Dock: {
        notes: 5,
        photo: "http://example.org/p.jpg",
        gallery: ["https://example.org/x.jpg", ...gallery],
        entries: [
          { id: "e1", field: "rules", text: "No fires", sceneRefs: [2, "x"], sceneRefStacks: [null] },
          { id: "e2", field: "colour" },
          { field: "rules" },
        ],
      },
      Empty: "not a profile",
    });
    expect(Object.keys(out)).toEqual(["Dock"]);
    expect(out.Dock!.notes).toBe("");
    expect(out.Dock!.photo).toBeNull();
    expect(out.Dock!.gallery).toHaveLength(24);
    expect(out.Dock!.entries).toEqual([
      {
        id: "e1",
        field: "rules",
        text: "No fires",
        sceneRefs: [2],
        sceneRefStacks: [null],
        sceneRefUids: [null],
        sceneRefBoardIds: [null],
      },
    ]);
  });

  it('keeps a notebook called "__proto__"', () => {
    const out = normaliseLocationProfiles(JSON.parse('{"__proto__": {"notes": "hidden"}}'));
    expect(out["__proto__"]).toEqual({ notes: "hidden", photo: null, entries: [] });
  });

  it("trims the extra list and leaves out blanks, repeats and non-texts", () => {
    expect(normaliseExtraLocations([" Harbour ", "Harbour", "", "  ", 4, null, "Mill"])).toEqual(["Harbour", "Mill"]);
    expect(normaliseExtraLocations("Harbour")).toEqual([]);
  });
});

describe("the normalisers over any value", () => {
  const anyValue = fc.anything({ withObjectString: true, withNullPrototype: true, maxDepth: 4 });
  const routeish = fc.record(
    {
      id: fc.oneof(fc.string(), anyValue),
      a: fc.constantFrom("A", "B", "C"),
      b: fc.constantFrom("A", "B", "C"),
      features: fc.oneof(anyValue, fc.array(fc.record({ id: fc.string(), look: anyValue, at: anyValue }))),
    },
    { requiredKeys: [] },
  );
  const mapish = fc.oneof(
    anyValue,
    fc.record({
      worlds: anyValue,
      places: fc.dictionary(fc.string(), anyValue),
      routes: fc.array(fc.oneof(routeish, anyValue)),
      notRoutes: anyValue,
    }),
  );
  const cases: [string, (v: unknown) => unknown][] = [
    ["locationMap", normaliseLocationMap],
    ["locationProfiles", normaliseLocationProfiles],
    ["extraLocations", normaliseExtraLocations],
  ];

  it("leaves no route number or text of the wrong type", () => {
    const field = fc.oneof(anyValue, fc.double(), fc.string());
    const route = fc.record({
      distance: field,
      time: field,
      timeUnit: field,
      mode: field,
      note: field,
      crossing: field,
      craft: field,
      timeClock: field,
    });
    fc.assert(
      fc.property(fc.array(route, { maxLength: 4 }), (fields) => {
        const routes = fields.map((f, i) => ({ ...f, id: `r${i}`, a: "A", b: "B" }));
        for (const r of normaliseLocationMap({ routes }).routes) {
          for (const k of ["distance", "time"] as const) expect(r[k] === null || Number.isFinite(r[k])).toBe(true);
          for (const k of ["timeUnit", "mode", "note", "crossing", "craft", "timeClock"] as const)
            expect(r[k] === null || typeof r[k] === "string").toBe(true);
        }
      }),
      { numRuns: 200 },
    );
  });

  it.each(cases)("%s: never throws, and a second pass changes nothing", (_, normalise) => {
    fc.assert(
      fc.property(mapish, (value) => {
        const once = json(normalise(value));
        expect(json(normalise(once))).toEqual(once);
      }),
      { numRuns: 300 },
    );
  });
});
