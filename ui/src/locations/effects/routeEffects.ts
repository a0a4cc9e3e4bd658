// The features of a route that are there at a story step, each with what it
// adds to the journey over the route's own length and way of travel.

import { featureFacts } from "../pictures";
import { presentAt, routeLengthKm, type LocationMap, type PresentFeature, type Route } from "../model";
import { featureEffect } from "./featureEffect";

/** The route's features present at `step` (null: every feature) with their effects; unknown kinds add nothing. */
export function routeEffects(map: LocationMap, route: Route, step: number | null = null): PresentFeature[] {
  const features = route.features ?? [];
  if (features.length === 0) return [];
  const km = routeLengthKm(map, route);
  const mode = typeof route.mode === "string" && route.mode !== "" ? route.mode : null;
  return features
    .filter((f) => presentAt(f, step))
    .map((f) => {
      const facts = featureFacts(f.look);
      return { name: facts?.name ?? "feature", effect: featureEffect(f, facts, mode, km) };
    });
}
