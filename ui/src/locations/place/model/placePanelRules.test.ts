import { describe, expect, it } from "vitest";
import { stepBoard } from "../../../clinic/arcs/storysteps/model/testBoard";
import { normaliseLocationMap, type Route } from "../../model";
import { freshRouteForm } from "./addRouteForm";
import { droppedOrder, featuresFromHere } from "./featureOrder";
import { letRoutesPlace, removePin, setRouteSurface } from "./placeEdits";
import { spaceRowText } from "./placeRoutes";
import { placeCharacters, placeScenes } from "./placeScenes";
import { placeThreads } from "./placeThreads";
import { formTimes, routeTimes } from "./timeTables";
import { chooseEra, chooseWay, eraOptions, showsLocks, wayOptions, waySourceLine, withLocks } from "./wayEditor";

const world = (unit: string, kind = "invented") => ({ id: "w1", name: "Coast", kind, unit });

describe("the way editor", () => {
  it("offers every way for no mode, and only the ways a car may use by car", () => {
    expect(wayOptions(null).every((w) => !w.disabled)).toBe(true);
    expect(wayOptions("car").map((w) => [w.id, w.disabled, w.text])).toEqual([
      ["road", false, "Road"],
      ["track", false, "Track"],
      ["railway", true, "Railway (only by train)"],
      ["canal", true, "Canal (by boat, or on the towpath on foot, running or on horseback)"],
      ["motorway", false, "Motorway"],
      ["sealane", true, "Sea lane (only by ship)"],
    ]);
  });

  it.each<[string, string | null, number, boolean]>([
    ["railway", "1888", 5, false],
    ["motorway", null, 0, false],
    ["canal", null, 2, true],
    ["canal", "flyboat", 2, false],
    ["canal", "narrowboat", 2, true],
  ])("a %s in era %s offers %i eras, and locks: %s", (id, era, eras, locks) => {
    const surface = era ? { id, era } : { id };
    expect([eraOptions(surface).length, showsLocks(surface)]).toEqual([eras, locks]);
  });

  it("takes the choice of Way… as no surface, and a new way without the last one's era or locks", () => {
    expect(chooseWay("")).toBeNull();
    expect(chooseWay("railway")).toEqual({ id: "railway" });
  });

  it.each([
    ["12", { id: "canal", locks: 12 }],
    ["0", { id: "canal" }],
    ["", { id: "canal" }],
    ["4 locks", { id: "canal", locks: 4 }],
  ])("locks typed as %j store %j", (typed, surface) => {
    expect(withLocks({ id: "canal", locks: 3 }, typed)).toEqual(surface);
  });

  it("drops the locks when the canal leaves the narrowboat era", () => {
    expect(chooseEra({ id: "canal", era: "narrowboat", locks: 6 }, "flyboat")).toEqual({ id: "canal", era: "flyboat" });
    expect(chooseEra({ id: "canal", era: "flyboat" }, "narrowboat")).toEqual({ id: "canal", era: "narrowboat" });
  });

  it.each<[string, Pick<Route, "mode" | "surface">, string | null]>([
    [
      "a train on a railway of 1888",
      { mode: "train", surface: { id: "railway", era: "1888" } },
      "Railway: 74 km/h, the fastest long-distance expresses of 1888: 74 km/h.",
    ],
    [
      "a coach on a track, slowed",
      { mode: "coach", surface: { id: "track" } },
      "Track: 5.4 km/h, a wheeled vehicle on an unmade track goes at 27 where it would do 45 on a road.",
    ],
    [
      "a boat by the canal rule",
      { mode: "ship", surface: { id: "canal" } },
      "Canal: The boaters' rule of thumb: miles plus locks, divided by three, gives the hours.",
    ],
    ["a car on a railway, which keeps its own speed", { mode: "car", surface: { id: "railway" } }, null],
    ["a road with no mode", { mode: null, surface: { id: "road" } }, null],
    [
      "a car on a road today",
      { mode: "car", surface: { id: "road" } },
      "Road: 37 km/h, a car's average on ordinary roads with junctions and towns: 37 km/h.",
    ],
  ])("the source line of %s", (_what, route, line) => {
    expect(waySourceLine(route)).toBe(line);
  });
});

describe("the time tables", () => {
  const mapOf = (routes: unknown[], kind = "invented", places: Record<string, unknown> = {}) =>
    normaliseLocationMap({
      worlds: [world("miles", kind)],
      places: { Harbour: { world: "w1" }, Mill: { world: "w1" }, ...places },
      routes,
    });

  it("times 20 miles for every mode but ship, walking in bold at 6.4 hours", () => {
    const map = mapOf([{ id: "r", a: "Harbour", b: "Mill", distance: 20, mode: "foot" }]);
    const table = routeTimes(map, map.routes[0]!);
    expect(table.rows.map((r) => [r.mode, r.text, r.own])).toEqual([
      ["foot", "6.4 hours", true],
      ["run", "3.5 hours", false],
      ["horse", "3.2 hours", false],
      ["coach", "3.6 hours", false],
      ["train", "32 minutes", false],
      ["car", "28 minutes", false],
      ["plane", "26 minutes", false],
    ]);
    expect(table.note).toBeNull();
  });

  it("adds what a feature costs each mode: a 1,800 m pass slows the walker, and the driver's row only waits on the writer", () => {
    const pass = {
      id: "wf",
      look: { v: 1 as const, kind: "peak", choices: {}, seed: 1, heightM: 1800, widthKm: 5, turn: 0, tilt: 0 },
      snap: null,
      frame: null,
      at: null,
      past: "pass",
      passM: null,
      heldHours: null,
    };
    const map = mapOf([{ id: "r", a: "Harbour", b: "Mill", distance: 20, mode: "foot", features: [pass] }]);
    const rows = Object.fromEntries(routeTimes(map, map.routes[0]!).rows.map((r) => [r.mode, r.text]));
    // 6.4 hours walking plus 1,080 m of climb at an hour for every 600 m: more than a walking day.
    expect(rows.foot).toBe("1 day (8.2 hours walking)");
    expect(rows.car).toBe("28 minutes");
  });

  it("times a railway only by train, at the era's speed", () => {
    const map = mapOf([{ id: "r", a: "Harbour", b: "Mill", distance: 60, surface: { id: "railway", era: "1830" } }]);
    expect(routeTimes(map, map.routes[0]!).rows.map((r) => [r.mode, r.text])).toEqual([["train", "3.7 hours"]]);
  });

  it("lengthens the pins' straight line for each mode on a real map, and says so", () => {
    const pins = { Harbour: { world: "w1", pin: { lat: 51, lng: 0 } }, Mill: { world: "w1", pin: { lat: 51.1, lng: 0 } } };
    const map = mapOf([{ id: "r", a: "Harbour", b: "Mill", mode: "foot" }], "real", pins);
    const table = routeTimes(map, map.routes[0]!);
    // 11.12 km straight, 14.12 km on foot: 2.8 hours.
    expect(table.rows[0]).toMatchObject({ mode: "foot", text: "2.8 hours" });
    expect(table.note).toMatch(/^From the straight line between the pins/);
  });

  it("has no table for a route of no length", () => {
    const map = mapOf([{ id: "r", a: "Harbour", b: "Mill", mode: "foot" }]);
    expect(routeTimes(map, map.routes[0]!).rows).toEqual([]);
  });

  it.each<[string, Partial<ReturnType<typeof freshRouteForm>>, number | null, number, number | null, string | null]>([
    ["12 km typed on a miles world shown in km", { distance: "12", mode: "foot" }, 1.609, 1.609, null, "2.4 hours"],
    ["20 miles typed on a miles world", { distance: "20" }, 1.609, 1, null, "6.4 hours"],
    ["a time typed", { distance: "20", time: "2" }, 1.609, 1, null, null],
    ["nothing typed, pins 10 km apart", {}, 1.609, 1, 10, "2.5 hours"],
    ["nothing typed and no pins", {}, 1.609, 1, null, null],
    ["a distance in a unit with no length", { distance: "3" }, null, 1, null, null],
  ])("the form's live table with %s", (_what, fields, unitKm, factor, pinsKm, walking) => {
    const table = formTimes({ ...freshRouteForm(), ...fields }, unitKm, factor, pinsKm);
    expect(table.rows.find((r) => r.mode === "foot")?.text ?? null).toBe(walking);
  });
});

describe("the scenes, plot threads and characters of a place", () => {
  const board = stepBoard([
    { title: "Arrival", synopsis: "<p>Ada lands &amp; looks round.</p>", location: "Harbour", chars: ["Ada", "Bram"], chapter: "One" },
    { title: "", location: "Mill", chars: ["Ada"], chapter: "One", stack: [{ title: "Night", location: "Harbour", chars: ["Bram"] }] },
    { title: "Storm", location: "Harbour", chars: ["Cleo"], chapter: "Two" },
    { title: "Loose end", location: "Harbour", chars: ["Bram"] },
    { title: "Orphans", track: "Orphan Scenes", kind: -1, location: "Harbour" },
    { kind: -2, title: "A header", location: "Harbour" },
    { title: "Tide tables", location: "Harbour", research: true },
  ]);
  const { scenes, unplaced } = placeScenes(board, "Harbour");

  it("lists the story's scenes in step order with their labels, then the tagged cards in no chapter", () => {
    expect(scenes.map((s) => [s.slot, s.stack, s.title, s.label.startsWith("Ch ")])).toEqual([
      [0, null, "Arrival", true],
      [1, 0, "Night", true],
      [2, null, "Storm", true],
    ]);
    expect(scenes[0]!.synopsis).toBe("Ada lands & looks round.");
    expect(unplaced.map((s) => s.title)).toEqual(["Loose end", "Orphans"]);
  });

  it("counts each character's scenes there, most first", () => {
    expect(placeCharacters([...scenes, ...unplaced])).toEqual([
      { name: "Bram", scenes: 3 },
      { name: "Ada", scenes: 1 },
      { name: "Cleo", scenes: 1 },
    ]);
  });

  it("lists the threads on those scenes by kind with the roles they play there, and leaves the rest out", () => {
    const lists = {
      storyQuestions: [
        { id: "q1", text: "Who sank the ferry?", raisedAt: 0, stackIdx: null, answeredAt: 2 },
        { id: "q2", text: "Elsewhere", raisedAt: 1, stackIdx: null },
      ],
      plantPayoffs: [{ id: "p1", name: "The key", plantedAt: 0, stackIdx: null }],
      knowledgeItems: [{ id: "k1", name: "", raisedAt: 1, stackIdx: 0 }],
    };
    const rows = placeThreads(lists as never, scenes).map((t) => [t.badge, t.name, t.role]);
    expect(rows).toEqual([
      ["Plant", "The key", "Planted"],
      ["Question", "Who sank the ferry?", "Raised · Answered"],
      ["Knowledge", "Untitled knowledge", "Introduced"],
    ]);
  });
});

describe("the panel's edits", () => {
  const map = normaliseLocationMap({
    worlds: [world("miles")],
    places: { Harbour: { world: "w1", at: { x: 1, y: 2 } }, Mill: { world: "w1" } },
    routes: [
      {
        id: "r",
        a: "Harbour",
        b: "Mill",
        surface: { id: "road" },
        features: ["f1", "f2", "f3"].map((id) => ({ id, look: { kind: "peak", choices: {}, seed: 1 }, at: null })),
      },
    ],
  });

  it("lets the routes place a hand-placed location, keeping its world", () => {
    expect(letRoutesPlace(map, "Harbour").places.Harbour).toEqual({ world: "w1", pin: null });
    expect(letRoutesPlace(map, "Mill")).toBe(map);
  });

  it("takes a pin off, keeping the place and the other places as they are", () => {
    const pinned = normaliseLocationMap({
      ...map,
      places: { Harbour: { world: "w1", pin: { lat: 1, lng: 2, address: null } }, Mill: { world: "w1" } },
    });
    const next = removePin(pinned, "Harbour");
    expect([next.places.Harbour, next.places.Mill]).toEqual([{ world: "w1", pin: null }, pinned.places.Mill]);
    expect(removePin(next, "Harbour")).toBe(next);
  });

  it("sets and clears a route's way", () => {
    expect(setRouteSurface(map, "r", { id: "railway", era: "1888" }).routes[0]!.surface).toEqual({ id: "railway", era: "1888" });
    expect("surface" in setRouteSurface(map, "r", null).routes[0]!).toBe(false);
  });

  it.each<[string, string, string, string, boolean, string[] | null]>([
    ["from a, the last dropped above the first", "Harbour", "f3", "f1", false, ["f3", "f1", "f2"]],
    ["from a, the first dropped below the second", "Harbour", "f1", "f2", true, ["f2", "f1", "f3"]],
    // From b the list reads f3, f2, f1; f3 dropped below f1 puts it nearest a.
    ["from b, the nearest dropped below the farthest", "Mill", "f3", "f1", true, ["f3", "f1", "f2"]],
    ["onto itself", "Harbour", "f2", "f2", false, null],
  ])("reorders %s", (_what, here, moved, target, below, ids) => {
    expect(droppedOrder(map.routes[0]!, here, moved, target, below)).toEqual(ids);
  });

  it("lists the features nearest the panel's end first", () => {
    expect(featuresFromHere(map.routes[0]!, "Mill").map((f) => f.id)).toEqual(["f3", "f2", "f1"]);
  });

  it.each<[string, Partial<Route>, string]>([
    ["a distance", { distance: 4.2465 }, "4.2 light-years"],
    ["a time aboard", { time: 3, timeUnit: "years", timeClock: "aboard" }, "3 years aboard"],
    ["a time at home", { time: 2, timeUnit: "months" }, "2 months at home"],
    ["nothing", {}, ""],
  ])("a space route's row with %s reads %j", (_what, fields, text) => {
    expect(spaceRowText({ id: "r", a: "Sol", b: "Tau", ...fields }, "light-years", "miles")).toBe(text);
  });
});
