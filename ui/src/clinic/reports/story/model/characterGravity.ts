// Character Gravity & Absence: each tagged character's share of the scenes,
// POV time and longest absence, and the readings.

import type { Insight } from "../../window/model/insight";
import type { SceneRow } from "../../window/model/sceneRows";

export interface CharacterWeight {
  name: string;
  count: number;
  share: number;
  pov: number;
  first: number;
  last: number;
  gap: number;
  /** Row position of the first scene of the longest gap. */
  gapFrom: number;
}

export interface CharacterGravity {
  cast: CharacterWeight[];
  povShare: number;
  topPov: string | null;
  longest: CharacterWeight | null;
  insights: Insight[];
}

/** Every tagged character's weight, most scenes first (ties in first-seen order). */
export function characterWeights(rows: readonly SceneRow[]): CharacterWeight[] {
  const seen = new Map<string, number[]>();
  rows.forEach((r, k) => {
    for (const c of r.chars) {
      const at = seen.get(c) ?? [];
      if (at[at.length - 1] !== k) at.push(k);
      seen.set(c, at);
    }
  });
  const povs = new Map<string, number>();
  for (const r of rows) if (r.pov) povs.set(r.pov, (povs.get(r.pov) ?? 0) + 1);
  const out = [...seen].map(([name, at]): CharacterWeight => {
    let gap = 0;
    let gapFrom = 0;
    for (let k = 1; k < at.length; k++) {
      const between = at[k] - at[k - 1] - 1;
      if (between > gap) [gap, gapFrom] = [between, at[k - 1] + 1];
    }
    return {
      name,
      count: at.length,
      share: at.length / rows.length,
      pov: povs.get(name) ?? 0,
      first: at[0],
      last: at[at.length - 1],
      gap,
      gapFrom,
    };
  });
  return out.sort((a, b) => b.count - a.count);
}

/** Character Gravity, or null when no scene has characters. */
export function characterGravity(rows: readonly SceneRow[]): CharacterGravity | null {
  const cast = characterWeights(rows);
  if (cast.length === 0) return null;
  const withPov = rows.filter((r) => r.pov).length;
  const povCounts = new Map<string, number>();
  for (const r of rows) if (r.pov) povCounts.set(r.pov, (povCounts.get(r.pov) ?? 0) + 1);
  let topPov: string | null = null;
  let topCount = 0;
  for (const [name, n] of povCounts) if (n > topCount) [topPov, topCount] = [name, n];
  const povShare = withPov > 0 ? topCount / withPov : 0;
  const longest = cast.reduce<CharacterWeight | null>((m, c) => (c.gap > (m?.gap ?? 0) ? c : m), null);
  const insights: Insight[] = [];
  if (longest && longest.gap >= 5) {
    insights.push({
      kind: "warning",
      lead: `${longest.name} disappears for ${longest.gap} scenes`,
      text: `(from ${rows[longest.gapFrom].label}). Long absences for a lead can make the reader forget the thread they were carrying.`,
      slot: rows[longest.gapFrom].i,
    });
  }
  if (topPov && povShare >= 0.8) {
    insights.push({
      kind: "info",
      lead: `${topPov} holds ${Math.round(povShare * 100)}% of the point of view.`,
      text: "A near-single POV is a valid choice; flagged only so it is deliberate.",
    });
  } else if (cast[0].share >= 0.9) {
    insights.push({
      kind: "info",
      lead: `${cast[0].name} is present in almost every scene.`,
      text: "The book leans heavily on one character's presence.",
    });
  }
  if (!longest || longest.gap < 5) {
    insights.push({ kind: "good", lead: "No character vanishes for long.", text: "Everyone who matters keeps returning to the page." });
  }
  return { cast, povShare, topPov, longest, insights };
}

/** Character Presence's readings over the fourteen most-tagged characters. */
export function presenceInsights(rows: readonly SceneRow[], cast: readonly CharacterWeight[]): Insight[] {
  const out: Insight[] = [];
  const n = rows.length;
  if (cast.length >= 2) {
    const [a, b] = cast;
    const together = rows.filter((r) => r.chars.includes(a.name) && r.chars.includes(b.name)).length;
    out.push({
      kind: together < n / 3 ? "warning" : "good",
      lead: `${a.name} and ${b.name} share the stage in ${together} of ${n} scenes.`,
      text: together < n / 3 ? "Your two leads rarely meet directly." : "They drive most scenes together.",
    });
  }
  for (const c of cast.slice(0, 6)) {
    if (out.length >= 3) break;
    if (c.last < n - 2) {
      out.push({
        kind: "warning",
        lead: `${c.name} exits early,`,
        text: `last seen in ${rows[c.last].label}, ${n - 1 - c.last} scenes before the end.`,
        slot: rows[c.last].i,
      });
    }
  }
  return out;
}
