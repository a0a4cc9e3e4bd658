// Styles from the configured style host: fetched once per URL and shared (a
// failed fetch is forgotten so the next attempt tries again), each use a deep
// copy; for "3d" the elevation source, hill shading and raised buildings.

import type { LayerSpecification, StyleSpecification } from "maplibre-gl";
import { serviceUrl } from "./mapServices";
import type { MapLook } from "./worldStyles";

const fetched = new Map<string, Promise<StyleSpecification>>();

/** The style URL of a look on the host, or null when no host is set. */
export function hostedStyleUrl(host: string, look: MapLook): string | null {
  return serviceUrl(host, `/styles/${look === "daylight" ? "liberty" : "dark"}`, {});
}

export async function fetchStyle(url: string): Promise<StyleSpecification> {
  let shared = fetched.get(url);
  if (!shared) {
    shared = fetch(url, { credentials: "omit", referrerPolicy: "no-referrer" }).then(async (r) => {
      if (!r.ok) throw new Error(`style ${r.status}`);
      return (await r.json()) as StyleSpecification;
    });
    fetched.set(url, shared);
    shared.catch(() => fetched.delete(url));
  }
  return structuredClone(await shared);
}

const ELEVATION_ATTRIBUTION = "Elevation: Terrarium tiles";

/** The style raised for "3d": terrain and hills from the elevation host, buildings from the vector tiles. */
export function raisedStyle(style: StyleSpecification, elevationHost: string): StyleSpecification {
  const out = structuredClone(style);
  const tiles = serviceUrl(elevationHost, "/terrarium/{z}/{x}/{y}.png", {});
  if (tiles !== null) {
    // The template's braces are written back as they were, not percent-encoded.
    const template = tiles.replace(/%7B/gi, "{").replace(/%7D/gi, "}").replace(/\?$/, "");
    const dem = {
      type: "raster-dem" as const,
      tiles: [template],
      encoding: "terrarium" as const,
      tileSize: 256,
      maxzoom: 15,
      attribution: ELEVATION_ATTRIBUTION,
    };
    out.sources = { ...out.sources, terrain: dem, hillshade: { ...dem } };
  }
  const building = out.layers.find((l) => l.id === "building" && l.type === "fill") as
    { paint?: { "fill-outline-color"?: unknown; "fill-color"?: unknown } } | undefined;
  const colour = (building?.paint?.["fill-outline-color"] ?? building?.paint?.["fill-color"] ?? "#888888") as string;
  const added: LayerSpecification[] = [];
  if (tiles !== null) added.push({ id: "hills", type: "hillshade", source: "hillshade", paint: { "hillshade-exaggeration": 0.35 } });
  if (out.sources.openmaptiles)
    added.push({
      id: "building-3d",
      type: "fill-extrusion",
      source: "openmaptiles",
      "source-layer": "building",
      minzoom: 14,
      paint: {
        "fill-extrusion-color": colour,
        "fill-extrusion-height": ["get", "render_height"],
        "fill-extrusion-base": ["get", "render_min_height"],
        "fill-extrusion-opacity": 0.9,
      },
    });
  const firstSymbol = out.layers.findIndex((l) => l.type === "symbol");
  const at = firstSymbol < 0 ? out.layers.length : firstSymbol;
  out.layers = [...out.layers.slice(0, at), ...added, ...out.layers.slice(at)];
  return out;
}
