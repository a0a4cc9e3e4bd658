// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { NO_MAP_SERVICES } from "../model/mapServices";

// A stand-in for the map library: it records what the controller asks of it.
const fake = vi.hoisted(() => {
  type Handler = (e?: unknown) => void;
  class FakeMap {
    static last: FakeMap | null = null;
    handlers = new Map<string, Handler[]>();
    pitch = 0;
    bearing = 0;
    zoom: number;
    projection: unknown = null;
    eased: { pitch?: number; bearing?: number; duration?: number }[] = [];
    styleSet: unknown[] = [];
    constructor(public options: { style: unknown; zoom: number }) {
      this.zoom = options.zoom;
      FakeMap.last = this;
    }
    on(name: string, h: Handler) {
      this.handlers.set(name, [...(this.handlers.get(name) ?? []), h]);
    }
    once(name: string, h: Handler) {
      this.on(name, h);
    }
    fire(name: string, e?: unknown) {
      for (const h of this.handlers.get(name) ?? []) h(e);
    }
    addControl() {}
    scrollZoom = { setWheelZoomRate: vi.fn() };
    setProjection(p: unknown) {
      this.projection = p;
    }
    sources = new Map<string, unknown>();
    layers: string[] = [];
    getSource(id: string) {
      return this.sources.get(id);
    }
    addSource(id: string, source: unknown) {
      this.sources.set(id, source);
    }
    addLayer(layer: { id: string }) {
      this.layers.push(layer.id);
    }
    getTerrain() {
      return null;
    }
    setTerrain() {}
    getPitch() {
      return this.pitch;
    }
    getBearing() {
      return this.bearing;
    }
    getZoom() {
      return this.zoom;
    }
    easeTo(o: { pitch?: number; bearing?: number; duration?: number }) {
      this.eased.push(o);
      if (o.pitch !== undefined) this.pitch = o.pitch;
      if (o.bearing !== undefined) this.bearing = o.bearing;
    }
    jumpTo(o: { pitch?: number; bearing?: number }) {
      this.easeTo({ ...o, duration: 0 });
    }
    setStyle(s: unknown) {
      this.styleSet.push(s);
    }
    isStyleLoaded() {
      return true;
    }
    remove() {}
  }
  return { FakeMap, setWorkerUrl: vi.fn(), ScaleControl: class {} };
});

vi.mock("maplibre-gl", () => ({ Map: fake.FakeMap, setWorkerUrl: fake.setWorkerUrl, ScaleControl: fake.ScaleControl, LngLat: class {} }));

const { createMapController } = await import("./mapController");

const settle = () => new Promise((r) => setTimeout(r, 0));
/** Waits for the controller to have made its map (the library and the world load first). */
const made = () => vi.waitFor(() => expect(fake.FakeMap.last).not.toBeNull());
const PADDING = { top: 0, right: 0, bottom: 0, left: 0 };

function make(look: "dark" | "daylight" | "3d" = "dark") {
  const statuses: string[] = [];
  const c = createMapController(document.createElement("div"), {
    look,
    services: NO_MAP_SERVICES,
    start: [],
    padding: PADDING,
    metric: true,
    onStatus: (s) => statuses.push(s),
    onMove: () => undefined,
    onMoveEnd: () => undefined,
    onClick: () => undefined,
    onRightClick: () => undefined,
  });
  return { c, statuses };
}

describe("the map controller", () => {
  beforeEach(() => {
    fake.FakeMap.last = null;
  });
  afterEach(() => vi.unstubAllGlobals());

  it("serves the worker from the application's own assets and is ready on load, on a globe", async () => {
    const { c, statuses } = make();
    await made();
    expect(fake.setWorkerUrl).toHaveBeenCalledWith(new URL("/maplibre/6.11.2/maplibre-gl-worker.mjs", window.location.href).href);
    const map = fake.FakeMap.last!;
    expect(c.status()).toBe("loading");
    map.fire("style.load");
    map.fire("load");
    expect(statuses).toEqual(["ready"]);
    expect(map.projection).toEqual({ type: "globe" });
    expect(map.layers).toEqual(["qm-routes", "qm-routes-misfit"]);
    expect(map.options.zoom).toBe(1.3);
  });

  it("is offline after an error before the map loaded, and stays ready after one later", async () => {
    const first = make();
    await made();
    fake.FakeMap.last!.fire("error");
    expect(first.c.status()).toBe("offline");
    fake.FakeMap.last = null;
    const second = make();
    await made();
    fake.FakeMap.last!.fire("load");
    fake.FakeMap.last!.fire("error");
    expect(second.c.status()).toBe("ready");
  });

  it("tilts to 55° for 3D unless already tilted, and flattens again for another look", async () => {
    const { c } = make();
    await made();
    const map = fake.FakeMap.last!;
    map.fire("style.load");
    c.setLook("3d");
    await settle();
    expect(map.pitch).toBe(55);
    expect(map.eased.at(-1)).toMatchObject({ pitch: 55, duration: 700 });
    map.pitch = 20;
    c.setLook("dark");
    await settle();
    expect(map.eased.at(-1)).toMatchObject({ pitch: 0, bearing: 0, duration: 500 });
    map.pitch = 12;
    const eased = map.eased.length;
    c.setLook("3d");
    await settle();
    expect(map.eased.length).toBe(eased);
    expect(map.pitch).toBe(12);
  });

  it("starts on a pin it was asked to show before the map was made, as close as the world is drawn", async () => {
    const { c } = make();
    c.focus({ lat: 48.8566, lng: 2.3522 }, PADDING);
    await made();
    expect(fake.FakeMap.last!.options).toMatchObject({ center: [2.3522, 48.8566], zoom: 5 });
  });

  it("asks nothing of the network without a style host", async () => {
    const fetch = vi.fn();
    vi.stubGlobal("fetch", fetch);
    make("daylight");
    await made();
    expect(fetch).not.toHaveBeenCalled();
    expect((fake.FakeMap.last!.options.style as { sources: object }).sources).toHaveProperty("land");
  });
});
