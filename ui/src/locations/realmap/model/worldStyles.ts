// The map drawn with no style host: the bundled low-detail world (land and
// borders), one style per look. It has no text layers, so it needs no
// glyphs, and no source outside the page.

import type { StyleSpecification } from "maplibre-gl";
import type { FeatureCollection, Geometry, MultiLineString } from "geojson";

export type MapLook = "dark" | "daylight" | "3d";

/** A world's look, "dark" when it has none. */
export function lookOf(look: string | undefined | null): MapLook {
  return look === "daylight" || look === "3d" ? look : "dark";
}

export const MAP_LOOKS: readonly { id: MapLook; button: string; hint: string }[] = [
  { id: "dark", button: "Dark", hint: "The map at night: the places stand out" },
  { id: "daylight", button: "Daylight", hint: "The map by day, with parks, water and roads in colour" },
  { id: "3d", button: "3D", hint: "Tilted, with buildings and hills raised. Drag with the right button (or Control) to turn it" },
];

export interface BundledWorld {
  land: FeatureCollection<Geometry>;
  borders: MultiLineString;
}

interface Palette {
  sea: string;
  land: string;
  coast: string;
  border: string;
}

const PALETTES: Record<"dark" | "daylight", Palette> = {
  dark: { sea: "#0b1320", land: "#1f2a3a", coast: "#3a4b63", border: "#4b5d78" },
  daylight: { sea: "#a9d2ec", land: "#f1ede2", coast: "#8fb3cc", border: "#b7a78c" },
};

/** The style of a look over the bundled world; "3d" is the dark one, tilted by the controller. */
export function bundledStyle(look: MapLook, world: BundledWorld): StyleSpecification {
  const p = PALETTES[look === "daylight" ? "daylight" : "dark"];
  return {
    version: 8,
    name: `Quillmere world (${look})`,
    sources: {
      land: { type: "geojson", data: world.land, attribution: "Natural Earth" },
      borders: { type: "geojson", data: { type: "Feature", properties: {}, geometry: world.borders } },
    },
    layers: [
      { id: "sea", type: "background", paint: { "background-color": p.sea } },
      { id: "land", type: "fill", source: "land", paint: { "fill-color": p.land, "fill-antialias": true } },
      { id: "coast", type: "line", source: "land", paint: { "line-color": p.coast, "line-width": 0.6 } },
      { id: "borders", type: "line", source: "borders", paint: { "line-color": p.border, "line-width": 0.7, "line-dasharray": [3, 2] } },
    ],
  };
}
