// Location Usage: the scene rows grouped by place, the single-use settings,
// the scenes with no place, and the readings.

import { countPhrase, type Insight } from "../../window/model/insight";
import type { SceneRow } from "../../window/model/sceneRows";

export const UNSPECIFIED = "Unspecified";
export const LOCATION_COLOURS = ["#4f7cc0", "#7a9c5b", "#c08a4f", "#8a6bbf", "#4f9c94", "#b25f6f", "#6e7282"];

export interface LocationGroup {
  name: string;
  scenes: SceneRow[];
  words: number;
}

export interface LocationUsage {
  groups: LocationGroup[];
  named: LocationGroup[];
  singleUse: LocationGroup[];
  unassigned: number;
  insights: Insight[];
}

/** A name without a leading "The ", as the Single-use tile lists it. */
export function shortPlaceName(name: string): string {
  return name.replace(/^The\s+/, "");
}

/** Location Usage of the scene rows. */
export function locationUsage(rows: readonly SceneRow[]): LocationUsage {
  const byName = new Map<string, LocationGroup>();
  for (const r of rows) {
    const name = r.loc?.trim() || UNSPECIFIED;
    let g = byName.get(name);
    if (!g) byName.set(name, (g = { name, scenes: [], words: 0 }));
    g.scenes.push(r);
    g.words += r.words;
  }
  const groups = [...byName.values()].sort((a, b) => b.scenes.length - a.scenes.length);
  const named = groups.filter((g) => g.name !== UNSPECIFIED);
  const singleUse = named.filter((g) => g.scenes.length === 1);
  const unassigned = byName.get(UNSPECIFIED)?.scenes.length ?? 0;
  const insights: Insight[] = [];
  if (named.length > 0) {
    const top = groups[0];
    const p = Math.round((100 * top.scenes.length) / rows.length);
    insights.push({
      kind: "info",
      lead: `${top.name} carries ${top.scenes.length} of ${rows.length} scenes (${p}%)`,
      text: ". That's the book's centre of gravity.",
    });
    if (singleUse.length > 0) {
      const names = singleUse.slice(0, 3).map((g) => g.name);
      insights.push({
        kind: "good",
        lead: `${countPhrase(singleUse.length, "single-use location", "single-use locations")}:`,
        text: `${names.join(", ")}${singleUse.length > 3 ? "…" : ""}. High-impact settings, or candidates to merge.`,
      });
    }
    if (unassigned > 0) {
      insights.push({
        kind: "warning",
        lead: `${countPhrase(unassigned, "scene has", "scenes have")} no location set.`,
        text: "Worth pinning down before drafting.",
      });
    }
  }
  return { groups, named, singleUse, unassigned, insights };
}
