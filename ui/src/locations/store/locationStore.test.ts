import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProjectSession, type ProjectSessionApi } from "../../project/session";
import { createFakeWorld, type FakeWorld } from "../../project/session/model/fakeSessionDeps";
import { MemoryStorage } from "../../kit/storage";
import { LocationStore, PROFILES_WRITE_MS, type LocationStoreHost } from "./locationStore";

const PATH = "/home/u/Harbour.qlmr";
const NS = "ns-harbour";
const PNG = "data:image/png;base64,iVBORw0KGgo=";
const peak = { v: 1, kind: "peak", choices: {}, seed: 1, heightM: null, widthKm: null, turn: 30, tilt: 52 };

// A file written by hand or by a damaged copy: every kind of wrong value the map can hold.
const hostile = {
  locationMap: {
    worlds: [{ id: "world-1", name: "Coast", kind: "invented", unit: "miles", look: "dark" }, { id: 3 }],
    places: JSON.parse(
      '{"__proto__": {"world": "world-1", "at": {"x": 1, "y": "2"}}, "Harbour": {"pin": {"lat": 1, "lng": 2, "address": 7}}}',
    ) as unknown,
    routes: [
      {
        id: "rt-1",
        a: "Harbour",
        b: "__proto__",
        distance: "10",
        time: 3,
        timeUnit: ["h"],
        mode: 5,
        note: { x: 1 },
        crossing: "lava",
        extra: "kept",
      },
      { id: "rt-2", a: "Harbour", b: "Harbour", distance: 4 },
      {
        id: "rt-3",
        a: "Harbour",
        b: "Mill",
        features: [
          { id: "wf-a", look: { kind: "peak" }, at: -1 },
          { id: "wf-b", look: { kind: "peak" }, at: 1.5, snap: "https://example.org/x.png" },
        ],
      },
    ],
    notRoutes: [["Harbour", "Harbour"]],
  },
  locationProfiles: {
    Harbour: { notes: "gulls", photo: "https://example.org/p.jpg", gallery: [PNG, "http://example.org/q.png"], entries: "none" },
  },
  extraLocations: [" Mill ", "Mill", "", 3],
};

const expected = {
  locationMap: {
    worlds: [{ id: "world-1", name: "Coast", kind: "invented", unit: "miles" }],
    places: JSON.parse(
      '{"__proto__": {"world": "world-1", "pin": null}, "Harbour": {"world": null, "pin": {"lat": 1, "lng": 2, "address": null}}}',
    ) as unknown,
    routes: [
      {
        id: "rt-1",
        a: "Harbour",
        b: "__proto__",
        distance: null,
        time: 3,
        timeUnit: null,
        mode: null,
        note: null,
        crossing: null,
        extra: "kept",
      },
      {
        id: "rt-3",
        a: "Harbour",
        b: "Mill",
        features: [
          { id: "wf-a", look: peak, snap: null, frame: null, at: 0, past: null, passM: null, heldHours: null },
          { id: "wf-b", look: peak, snap: null, frame: null, at: 1, past: null, passM: null, heldHours: null },
        ],
      },
    ],
  },
  locationProfiles: { Harbour: { notes: "gulls", photo: null, entries: [], gallery: [PNG] } },
  extraLocations: ["Mill"],
};

function host(storage: MemoryStorage, sideFiles: Map<string, unknown>): LocationStoreHost {
  return {
    storage,
    desktop: true,
    writeSideFile: (name, value) => void sideFiles.set(name, JSON.parse(JSON.stringify(value))),
    setTimer: (fn, ms) => setTimeout(fn, ms),
    clearTimer: (h) => clearTimeout(h as number),
  };
}

let world: FakeWorld;
let session: ProjectSessionApi;
let storage: MemoryStorage;
let sideFiles: Map<string, unknown>;
let store: LocationStore;

async function open(record: object): Promise<void> {
  world.putFile(
    PATH,
    JSON.stringify({
      version: 2,
      containerId: NS,
      planners: [{ id: "b1", name: "B", slotIds: [-1], slotLocations: ["Dock"] }],
      activeId: "b1",
      ...record,
    }),
    1000,
  );
  await session.openPath(PATH);
  await vi.advanceTimersByTimeAsync(700);
  session.noteInteraction();
}
const saved = () => JSON.parse(world.files.get(PATH)!.text) as Record<string, unknown>;
const stored = (key: string) => JSON.parse(storage.getItem(key) ?? "null") as unknown;
const three = (r: Record<string, unknown>) => ({
  locationMap: r.locationMap,
  locationProfiles: r.locationProfiles,
  extraLocations: r.extraLocations,
});

beforeEach(() => {
  vi.useFakeTimers();
  world = createFakeWorld();
  session = createProjectSession(world.deps);
  storage = new MemoryStorage();
  sideFiles = new Map();
  store = new LocationStore(host(storage, sideFiles));
  session.registerOwner(store.owner());
});

afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

describe("the locations' records in the project", () => {
  it("open a damaged file in shape, and save it so that a second open and save change nothing", async () => {
    await open(hostile);
    await session.save();
    expect(three(saved())).toEqual(JSON.parse(JSON.stringify(expected)));
    const text = JSON.stringify(three(saved()));
    await open(saved());
    await session.save();
    expect(JSON.stringify(three(saved()))).toBe(text);
  });

  it("copy the extra list to storage at once, the notebooks 800 ms after the last change", async () => {
    await open({});
    expect(stored(`qm-extra-locs-v1-${NS}`)).toEqual([]);
    session.setHeldValue("extraLocations", ["Harbour", " Harbour"]);
    expect(stored(`qm-extra-locs-v1-${NS}`)).toEqual(["Harbour"]);
    session.setHeldValue("locationProfiles", { Harbour: { notes: "a" } });
    await vi.advanceTimersByTimeAsync(PROFILES_WRITE_MS - 100);
    session.setHeldValue("locationProfiles", { Harbour: { notes: "ab" } });
    await vi.advanceTimersByTimeAsync(PROFILES_WRITE_MS - 100);
    expect(stored(`qm-loc-profiles-v1-${NS}`)).toBeNull();
    await vi.advanceTimersByTimeAsync(100);
    expect(stored(`qm-loc-profiles-v1-${NS}`)).toEqual({ Harbour: { notes: "ab", photo: null, entries: [] } });
  });

  it("write the notebooks and their side file as the page goes, and keep memory when storage is full", async () => {
    await open({ locationProfiles: { Dock: { notes: "tar" } } });
    storage.setItem = () => {
      throw new Error("full");
    };
    session.setHeldValue("extraLocations", ["Quay"]);
    expect(store.get().extraLocations).toEqual(["Quay"]);
    store.flush();
    expect(sideFiles.get(`qm-loc-profiles-v1-${NS}.json`)).toEqual({ Dock: { notes: "tar", photo: null, entries: [] } });
  });

  it("forget everything on close", async () => {
    await open(hostile);
    store.reset();
    expect(JSON.parse(JSON.stringify(store.get()))).toEqual({
      locationMap: { worlds: [], places: {}, routes: [] },
      locationProfiles: {},
      extraLocations: [],
    });
  });
});
