import { afterEach, describe, expect, it, vi } from "vitest";
import { validateStyleMin } from "@maplibre/maplibre-gl-style-spec";
import type { StyleSpecification } from "maplibre-gl";
import mapPackage from "maplibre-gl/package.json";
import { fetchStyle, hostedStyleUrl, raisedStyle } from "./hostedStyles";
import { MAPLIBRE_VERSION, WORKER_PATH } from "./mapVersion";

const hostStyle = (): StyleSpecification => ({
  version: 8,
  sources: { openmaptiles: { type: "vector", url: "https://tiles.example/planet.json" } },
  layers: [
    { id: "background", type: "background", paint: { "background-color": "#111" } },
    {
      id: "building",
      type: "fill",
      source: "openmaptiles",
      "source-layer": "building",
      paint: { "fill-color": "#333", "fill-outline-color": "#555" },
    },
    { id: "place-label", type: "symbol", source: "openmaptiles", "source-layer": "place", layout: { "text-field": "{name}" } },
  ],
  glyphs: "https://tiles.example/fonts/{fontstack}/{range}.pbf",
});

describe("styles from a style host", () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each([
    ["dark", "https://tiles.example/styles/dark"],
    ["3d", "https://tiles.example/styles/dark"],
    ["daylight", "https://tiles.example/styles/liberty"],
  ] as const)("asks for %s at %s", (look, url) => {
    expect(hostedStyleUrl("https://tiles.example", look)).toBe(url);
    expect(hostedStyleUrl("", look)).toBeNull();
  });

  it("fetches a style once, hands out copies, and forgets a failure", async () => {
    const fetch = vi
      .fn()
      .mockResolvedValueOnce(new Response("{}", { status: 502 }))
      .mockImplementation(async () => new Response(JSON.stringify(hostStyle())));
    vi.stubGlobal("fetch", fetch);
    const url = "https://tiles.example/styles/test-share";
    await expect(fetchStyle(url)).rejects.toThrow("style 502");
    const a = await fetchStyle(url);
    a.layers.pop();
    const b = await fetchStyle(url);
    expect(fetch).toHaveBeenCalledTimes(2);
    expect(b.layers).toHaveLength(3);
  });

  it("raises 3D with terrain, hills and buildings before the first label", () => {
    const raised = raisedStyle(hostStyle(), "https://dem.example");
    expect(validateStyleMin(raised)).toEqual([]);
    expect(raised.layers.map((l) => l.id)).toEqual(["background", "building", "hills", "building-3d", "place-label"]);
    expect(raised.sources.terrain).toMatchObject({
      type: "raster-dem",
      encoding: "terrarium",
      tileSize: 256,
      maxzoom: 15,
      tiles: ["https://dem.example/terrarium/{z}/{x}/{y}.png"],
    });
    expect(raised.sources.hillshade).toEqual(raised.sources.terrain);
    expect(raised.layers.find((l) => l.id === "building-3d")).toMatchObject({
      minzoom: 14,
      paint: { "fill-extrusion-color": "#555", "fill-extrusion-opacity": 0.9 },
    });
  });

  it("raises only the buildings without an elevation host", () => {
    const raised = raisedStyle(hostStyle(), "");
    expect(raised.sources.terrain).toBeUndefined();
    expect(raised.layers.map((l) => l.id)).toEqual(["background", "building", "building-3d", "place-label"]);
  });

  // The build serves the worker under the installed library's version; the page must ask for that one.
  it("asks for the worker of the installed library", () => {
    expect(MAPLIBRE_VERSION).toBe(mapPackage.version);
    expect(WORKER_PATH).toBe(`/maplibre/${mapPackage.version}/maplibre-gl-worker.mjs`);
  });
});
