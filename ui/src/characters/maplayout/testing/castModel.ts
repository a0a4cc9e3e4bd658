// Layout models for tests and benches: a generated cast with seeded counts,
// so every run builds the same model.

import { pairKey } from "../../model/castLists";
import type { Zone } from "../../model/castOrder";
import { footprintOf, tierRadius } from "../footprints";
import type { LayoutGroup, LayoutLink, LayoutModel, LayoutView } from "../layoutModel";

/** A small seeded generator (a linear congruential one), never Math.random. */
export function seeded(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 4294967296;
  };
}

/** An empty model of the given view over the named characters, all main, no links. */
export function modelOf(chars: string[], view: LayoutView = "onion"): LayoutModel {
  return {
    chars,
    tiers: Object.fromEntries(chars.map((n) => [n, "main" as Zone])),
    protagonists: [],
    sceneCounts: Object.fromEntries(chars.map((n) => [n, 0])),
    shared: {},
    groups: [],
    footprints: Object.fromEntries(chars.map((n) => [n, footprintOf(n, "", tierRadius("main", false))])),
    view,
    links: [],
    spread: 1,
    groupAngles: {},
  };
}

/** A cast of `size` characters with `links` relationships and `groups` groups, ranked by falling scene counts. */
export function generatedCast(size: number, linkCount: number, groupCount: number, view: LayoutView, seed = 7): LayoutModel {
  const random = seeded(seed);
  const chars = Array.from({ length: size }, (_, i) => `Person ${String(i + 1).padStart(3, "0")}`);
  const model = modelOf(chars, view);
  chars.forEach((n, i) => {
    const scenes = Math.max(0, Math.round(120 / (1 + i * 0.25)));
    model.sceneCounts[n] = scenes;
    model.tiers[n] = i < 20 ? "main" : i < 80 ? "secondary" : "extras";
    const tier = i < 3 ? "protagonist" : model.tiers[n];
    model.footprints[n] = footprintOf(n, i % 4 === 0 ? "Keeper of the old mill" : "", tierRadius(tier, false));
  });
  model.protagonists = chars.slice(0, 3);
  const groups: LayoutGroup[] = Array.from({ length: groupCount }, (_, g) => ({ id: `grp-${g}`, name: `Group ${g + 1}`, chars: [] }));
  chars.slice(3).forEach((n, i) => {
    if (i % 9 === 8) return;
    groups[Math.floor(random() * groupCount)].chars.push(n);
    if (i % 17 === 0) groups[Math.floor(random() * groupCount)].chars.push(n);
  });
  model.groups = groups;
  const links: LayoutLink[] = [];
  for (let k = 0; k < linkCount; k++) {
    const a = chars[Math.floor(random() * random() * size)];
    const b = chars[Math.floor(random() * size)];
    if (a === b) continue;
    const moments = random() < 0.2 ? Math.floor(random() * 6) : 0;
    links.push({ id: `rel-${k}`, chars: [a, b], label: k % 3 === 0 ? "Old rivals from the war" : "", moments });
    model.shared[pairKey(a, b)] = (model.shared[pairKey(a, b)] ?? 0) + Math.floor(random() * 8);
  }
  model.links = links;
  return model;
}
