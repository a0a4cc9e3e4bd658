// What one feature adds to its route's journey: the rules by family, from the
// feature's facts, its way past, the travel mode and the route's length.

import type { FeatureEffect } from "../model";
import { hasOwnPassages, isWeather, passagesOf, type FeatureFacts } from "../pictures";
import { EffectSheet, passageOf, type EffectFeature } from "./effectKit";
import { groundEffect } from "./groundEffect";
import { spaceEffect } from "./spaceEffect";
import { tableEffect } from "./tableEffect";
import { weatherEffect } from "./weatherEffect";

const NONE: FeatureEffect = { extraKm: 0, movingHours: 0, waitHours: 0, lines: [], gap: false };

/** The effect of `feature` on a route travelled by `mode` over `routeKm` (null when either is unknown). */
export function featureEffect(
  feature: EffectFeature,
  facts: FeatureFacts | null,
  mode: string | null,
  routeKm: number | null,
): FeatureEffect {
  if (facts === null) return NONE;
  const sheet = new EffectSheet(feature, facts, mode, routeKm);
  const offered = passagesOf(facts);
  const p = passageOf(feature, offered);
  if (facts.cat === "space") spaceEffect(sheet, offered);
  else if (isWeather(facts.kind)) weatherEffect(sheet, offered);
  else if (hasOwnPassages(facts.kind) || p === "ferry" || facts.kind === "army") tableEffect(sheet, offered);
  else groundEffect(sheet, offered);
  return sheet.result();
}
