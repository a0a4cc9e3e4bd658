// The palette's rows as one list (scenes first, then character entries), the
// highlight's moves over it, and the footer's counts.

import type { ProbeResults } from "./probeSearch";

/** The number of rows the highlight moves over. */
export function rowCount(results: ProbeResults): number {
  return results.scenes.length + results.characters.length;
}

/** The highlight after Up (-1) or Down (+1), held at the ends. */
export function movedHighlight(at: number, step: -1 | 1, count: number): number {
  if (count === 0) return 0;
  return Math.min(count - 1, Math.max(0, at + step));
}

/** The row at `index`: a scene, a character entry, or nothing. */
export function rowAt(results: ProbeResults, index: number) {
  if (index < 0) return null;
  if (index < results.scenes.length) return { kind: "scene" as const, scene: results.scenes[index] };
  const c = results.characters[index - results.scenes.length];
  return c ? { kind: "character" as const, entry: c } : null;
}

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

/** "3 scenes · 1 character entry": the groups that have results. */
export function footerCounts(results: ProbeResults): string {
  const parts: string[] = [];
  if (results.scenes.length > 0) parts.push(plural(results.scenes.length, "scene", "scenes"));
  if (results.characters.length > 0) parts.push(plural(results.characters.length, "character entry", "character entries"));
  return parts.join(" · ");
}

/** The two letters of a character row's badge: the name's first two letters, in capitals. */
export function initialsOf(name: string): string {
  return [...name.trim()].slice(0, 2).join("").toUpperCase();
}
