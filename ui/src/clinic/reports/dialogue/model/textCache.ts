// Readings of single texts kept by everything that shapes them, so typing in
// one scene reads only that scene again.

import type { TextReading } from "./types";

const LIMIT = 4000;
const cache = new Map<string, TextReading>();

/** The kept reading under the key, or the one `read` makes (kept for next time). Treat the result as read-only. */
export function cachedReading(key: string, read: () => TextReading): TextReading {
  const hit = cache.get(key);
  if (hit) return hit;
  if (cache.size >= LIMIT) cache.clear();
  const r = read();
  cache.set(key, r);
  return r;
}

/** Empties the cache (a measurement wants a cold start). */
export function forgetDialogueReadings(): void {
  cache.clear();
  castIds.clear();
}

// The cast's JSON is long and the same for every text of a reading, so keys
// carry a short number standing for it.
const castIds = new Map<string, number>();

/** The key of one text's reading: its form, the cast, the narrator, the scene cast and the text. */
export function readingKey(script: boolean, castJson: string, narrator: string | null, sceneCast: readonly string[], text: string): string {
  let id = castIds.get(castJson);
  if (id === undefined) {
    if (castIds.size >= LIMIT) castIds.clear();
    castIds.set(castJson, (id = castIds.size));
  }
  return [script ? "s" : "p", id, narrator ?? "", sceneCast.join("\u0002"), text].join("\u0001");
}
