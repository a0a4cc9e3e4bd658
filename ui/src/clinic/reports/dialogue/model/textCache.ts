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
}

/** The key of one text's reading: its form, the cast, the narrator, the scene cast and the text. */
export function readingKey(script: boolean, castJson: string, narrator: string | null, sceneCast: readonly string[], text: string): string {
  return [script ? "s" : "p", castJson, narrator ?? "", JSON.stringify(sceneCast), text].join("\u0001");
}
