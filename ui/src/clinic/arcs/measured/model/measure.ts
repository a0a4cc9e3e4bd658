// The measured speed and demand of every card whose prose is long enough,
// from one board's reading list and the project's known names.

import { noteToParas, paraText } from "../../../../exchange";
import { knownNamesKey, nameKeys, type KnownName, type NameKeys } from "./nameKeys";
import { ProseStatsCache, type ProseStats } from "./proseStats";
import type { MeasuredCard } from "./readingList";
import { measureDemands, measureSpeeds, type MeasuredDemand, type MeasuredSpeed } from "./steps";

export interface Measured {
  stats: ProseStats;
  speed: MeasuredSpeed | null;
  demand: MeasuredDemand | null;
}

/** The prose paragraphs of a note: screenplay paragraphs left out, each trimmed, empty ones dropped. */
export function proseParagraphs(note: string): string[] {
  const out: string[] = [];
  for (const p of noteToParas(note)) {
    if (p.el !== null) continue;
    const text = paraText(p).trim();
    if (text !== "") out.push(text);
  }
  return out;
}

function sameCards(a: readonly MeasuredCard[], b: readonly MeasuredCard[]): boolean {
  if (a === b) return true;
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i]!.uid !== b[i]!.uid || a[i]!.note !== b[i]!.note) return false;
  return true;
}

/** Reads boards against one cache, rebuilding the name keys only when the known names change. */
export class ProseMeasurer {
  private readonly cache = new ProseStatsCache();
  private namesKey: string | null = null;
  private keys: NameKeys = nameKeys([]);
  private last: { cards: readonly MeasuredCard[]; result: Map<string, Measured> } | null = null;
  // Each card's last note and reading: an unchanged note is found without
  // hashing its whole text into the cache's key.
  private byUid = new Map<string, { note: string; stats: ProseStats | null }>();

  constructor(private readonly paragraphsOf: (note: string) => readonly string[] = proseParagraphs) {}

  /** Notes read so far (those not found among the kept readings). */
  get reads(): number {
    return this.cache.reads;
  }

  /** Measured values by card uid, for every card that has prose statistics. */
  measure(cards: readonly MeasuredCard[], known: readonly KnownName[]): Map<string, Measured> {
    const key = knownNamesKey(known);
    if (key !== this.namesKey) {
      this.namesKey = key;
      this.keys = nameKeys(known);
      this.last = null;
      this.byUid = new Map();
    }
    if (this.last && sameCards(this.last.cards, cards)) return this.last.result;
    const read: { uid: string; stats: ProseStats }[] = [];
    const byUid = new Map<string, { note: string; stats: ProseStats | null }>();
    for (const card of cards) {
      const had = this.byUid.get(card.uid);
      const stats =
        had && had.note === card.note ? had.stats : card.note === "" ? null : this.cache.get(key, card.note, this.keys, this.paragraphsOf);
      byUid.set(card.uid, { note: card.note, stats });
      if (stats) read.push({ uid: card.uid, stats });
    }
    this.byUid = byUid;
    const all = read.map((r) => r.stats);
    const speeds = measureSpeeds(all);
    const demands = measureDemands(all);
    const out = new Map<string, Measured>();
    read.forEach((r, i) => out.set(r.uid, { stats: r.stats, speed: speeds[i]!, demand: demands[i]! }));
    this.last = { cards, result: out };
    return out;
  }
}
