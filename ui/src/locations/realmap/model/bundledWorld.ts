// The low-detail world that ships with the application: land and the
// borders between countries at 1:110 million, turned from topology into
// GeoJSON once, on first use.

import { feature, mesh } from "topojson-client";
import type { Topology, GeometryCollection } from "topojson-specification";
import type { FeatureCollection, Geometry } from "geojson";
import countries110m from "world-atlas/countries-110m.json";
import type { BundledWorld } from "./worldStyles";

let world: BundledWorld | null = null;

export function bundledWorld(): BundledWorld {
  if (world) return world;
  const topology = countries110m as unknown as Topology<{ land: GeometryCollection; countries: GeometryCollection }>;
  // A collection of geometries comes back as a collection of features.
  const land = feature(topology, topology.objects.land) as unknown as FeatureCollection<Geometry>;
  const borders = mesh(topology, topology.objects.countries, (a, b) => a !== b);
  world = { land, borders };
  return world;
}
