// What one card's prose does: its length, its sentence length and the names
// it brings in. Readings are kept by known names and note, so a board reads
// again only the notes that changed.

import { namesIn } from "./findNames";
import type { NameKeys } from "./nameKeys";
import { sentencesOf } from "./sentences";
import { wordCount } from "./words";

export interface ProseStats {
  words: number;
  /** At least 1. */
  sentences: number;
  avgSentence: number;
  /** The distinct names found, sorted. */
  names: readonly string[];
}

/** Fewer words than this give no statistics. */
export const MIN_WORDS = 40;

/** The statistics of a card's paragraphs, or null below 40 words. */
export function proseStats(paragraphs: readonly string[], keys: NameKeys): ProseStats | null {
  const text = paragraphs.join("\n");
  const words = wordCount(text);
  if (words < MIN_WORDS) return null;
  const sentences = paragraphs.flatMap(sentencesOf);
  const count = Math.max(1, sentences.length);
  return { words, sentences: count, avgSentence: words / count, names: namesIn(text, sentences, keys) };
}

const CACHE_LIMIT = 4000;

/** Readings kept by known-names key, U+0001 and note text. */
export class ProseStatsCache {
  private readonly kept = new Map<string, ProseStats | null>();
  /** Notes read (not found in the cache) since it was made. */
  reads = 0;

  /** The statistics of a note, read through `paragraphsOf` only when not kept. */
  get(namesKey: string, note: string, keys: NameKeys, paragraphsOf: (note: string) => readonly string[]): ProseStats | null {
    const key = namesKey + "\u0001" + note;
    const hit = this.kept.get(key);
    if (hit !== undefined) return hit;
    this.reads++;
    const stats = proseStats(paragraphsOf(note), keys);
    if (this.kept.size > CACHE_LIMIT) this.kept.clear();
    this.kept.set(key, stats);
    return stats;
  }

  get size(): number {
    return this.kept.size;
  }
}
