// Relationships the story suggests: pairs who share scenes but have none,
// and the pairs the writer has set aside with "Not a relationship".

import { pairKey } from "../model";
import type { CharRelTree, Relationship } from "./relTreeRecord";

/** A pair that shares scenes but has no relationship. */
export interface Suggestion {
  a: string;
  b: string;
  shared: number;
  weight: number;
}

export interface SuggestionInput {
  cast: readonly string[];
  relationships: readonly Relationship[];
  notLinked: readonly (readonly [string, string])[];
  /** Scenes each pair shares over every board, by `pairKey`. */
  pairCounts: ReadonlyMap<string, number>;
  /** The distinct cast of each slot of the active board. */
  slotCasts: readonly (readonly string[])[];
}

/** Pairs that share at least this many scenes are suggested. */
export const SUGGESTION_MIN_SHARED = 3;

const codeUnits = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

/** Every pair that two or more relationship members form. */
function relatedPairs(relationships: readonly Relationship[]): Set<string> {
  const out = new Set<string>();
  for (const r of relationships)
    for (let i = 0; i < r.chars.length; i++) for (let j = i + 1; j < r.chars.length; j++) out.add(pairKey(r.chars[i], r.chars[j]));
  return out;
}

/** The suggestions, by shared scenes, then weight, then the names. */
export function suggestRelationships(input: SuggestionInput): Suggestion[] {
  const inCast = new Set(input.cast);
  const skip = relatedPairs(input.relationships);
  for (const [a, b] of input.notLinked) skip.add(pairKey(a, b));
  const candidates = new Map<string, Suggestion>();
  for (const [key, shared] of input.pairCounts) {
    if (shared < SUGGESTION_MIN_SHARED || skip.has(key)) continue;
    const [a, b] = key.split("|||");
    if (a === undefined || b === undefined || !inCast.has(a) || !inCast.has(b)) continue;
    candidates.set(key, { a, b, shared, weight: 0 });
  }
  // A scene of two weighs 1, a crowd scene little: each slot adds 1 ÷ (its cast − 1) to every pair in it.
  for (const cast of input.slotCasts) {
    if (cast.length < 2) continue;
    const add = 1 / (cast.length - 1);
    for (let i = 0; i < cast.length; i++) {
      for (let j = i + 1; j < cast.length; j++) {
        const s = candidates.get(pairKey(cast[i], cast[j]));
        if (s) s.weight += add;
      }
    }
  }
  return [...candidates.values()].sort((x, y) => y.shared - x.shared || y.weight - x.weight || codeUnits(x.a, y.a) || codeUnits(x.b, y.b));
}

/** "Not a relationship": the pair joins `notLinked`, the one with more scenes first; a pair already there changes nothing. */
export function markNotLinked(tree: CharRelTree, a: string, b: string, sceneCount: (name: string) => number): CharRelTree {
  const list = tree.notLinked ?? [];
  const key = pairKey(a, b);
  if (a === b || list.some(([x, y]) => pairKey(x, y) === key)) return tree;
  const pair: [string, string] = sceneCount(b) > sceneCount(a) ? [b, a] : [a, b];
  return { ...tree, notLinked: [...list, pair] };
}

/** Two-character relationships whose members both have scenes but share none: told, never shown. */
export function toldNotShown(
  relationships: readonly Relationship[],
  sceneCount: (name: string) => number,
  pairCounts: ReadonlyMap<string, number>,
): Relationship[] {
  return relationships.filter((r) => {
    if (r.chars.length !== 2) return false;
    const [a, b] = r.chars;
    return sceneCount(a) > 0 && sceneCount(b) > 0 && (pairCounts.get(pairKey(a, b)) ?? 0) === 0;
  });
}
