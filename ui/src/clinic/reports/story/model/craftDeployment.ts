// Craft Deployment: how the scene techniques and their categories spread
// over the book, where one technique runs three or more scenes in a row,
// and the readings.

import { countPhrase, type Insight } from "../../window/model/insight";
import type { SceneRow } from "../../window/model/sceneRows";
import type { TechniqueInfo } from "../../window/model/techniques";

export interface CraftCluster {
  name: string;
  from: number;
  length: number;
}

export interface CraftDeployment {
  used: number;
  total: number;
  distinct: number;
  variety: number;
  categories: { name: string; count: number }[];
  techniques: { name: string; count: number }[];
  clusters: CraftCluster[];
  insights: Insight[];
}

export const NO_TECHNIQUES =
  "No techniques assigned to scenes yet. Assign a technique card to each scene on the board to see how your craft is distributed.";

function counted(names: readonly string[]): { name: string; count: number }[] {
  const m = new Map<string, number>();
  for (const n of names) m.set(n, (m.get(n) ?? 0) + 1);
  return [...m].map(([name, count]) => ({ name, count })).sort((a, b) => b.count - a.count);
}

/** Runs of three or more consecutive rows on the same technique. */
export function techniqueClusters(techs: readonly (TechniqueInfo | null)[]): CraftCluster[] {
  const out: CraftCluster[] = [];
  let from = 0;
  for (let k = 1; k <= techs.length; k++) {
    const same = k < techs.length && techs[k] !== null && techs[k]?.id === techs[from]?.id;
    if (same) continue;
    const t = techs[from];
    if (t && k - from >= 3) out.push({ name: t.name, from, length: k - from });
    from = k;
  }
  return out;
}

/** Craft Deployment, or null when no scene has a technique. */
export function craftDeployment(rows: readonly SceneRow[], techs: readonly (TechniqueInfo | null)[]): CraftDeployment | null {
  const tagged = techs.filter((t): t is TechniqueInfo => t !== null);
  if (tagged.length === 0) return null;
  const techniques = counted(tagged.map((t) => t.name));
  const distinct = new Set(tagged.map((t) => t.id)).size;
  const variety = distinct / tagged.length;
  const clusters = techniqueClusters(techs);
  const insights: Insight[] = clusters.slice(0, 3).map((c) => ({
    kind: "warning",
    lead: `“${c.name}” runs ${c.length} scenes in a row`,
    text: `(from ${rows[c.from].label}). Repeating one move can flatten the texture; vary it unless the repetition is intentional.`,
    slot: rows[c.from].i,
  }));
  const top = techniques[0];
  if (top.count / tagged.length >= 0.3) {
    insights.push({
      kind: "info",
      lead: `“${top.name}” carries ${Math.round((100 * top.count) / tagged.length)}% of tagged scenes.`,
      text: "A signature move is fine; heavy reliance is worth a deliberate look.",
    });
  }
  const untagged = rows.length - tagged.length;
  if (untagged > 0) {
    insights.push({
      kind: "info",
      lead: `${countPhrase(untagged, "scene has", "scenes have")} no technique.`,
      text: "Tag them to complete the picture.",
    });
  }
  if (clusters.length === 0 && variety >= 0.5) {
    insights.push({ kind: "good", lead: "Varied craft.", text: "No single technique dominates and nothing repeats for long." });
  }
  return {
    used: tagged.length,
    total: rows.length,
    distinct,
    variety,
    categories: counted(tagged.map((t) => t.category)),
    techniques: techniques.slice(0, 12),
    clusters,
    insights,
  };
}
