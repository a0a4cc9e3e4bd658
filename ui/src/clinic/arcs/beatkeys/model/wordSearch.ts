// Finding a moment kind by what the writer types, and browsing a group.

import { MOMENT_KINDS } from "./momentKinds";
import type { MomentGroupId, MomentKind } from "./momentVocabulary";
import { plainTokens } from "./wordStem";

/** At most this many search results. */
export const SEARCH_LIMIT = 30;

/** A search result with its score (100 the word itself, down to 30 for words of its meaning). */
export interface MomentHit {
  kind: MomentKind;
  score: number;
}

interface Indexed {
  kind: MomentKind;
  word: string;
  wordTokens: string[];
  allTokens: string[];
}

const INDEX: readonly Indexed[] = MOMENT_KINDS.map((kind) => {
  const wordTokens = plainTokens(kind.word);
  return { kind, word: kind.word.toLowerCase(), wordTokens, allTokens: [...wordTokens, ...plainTokens(kind.meaning)] };
});

function scoreOf(e: Indexed, q: string, qTokens: readonly string[]): number {
  if (e.word === q) return 100;
  if (e.word.startsWith(q)) return 80;
  if (e.wordTokens.some((t) => t.startsWith(q))) return 70;
  if (e.word.includes(q)) return 60;
  if (qTokens.length > 0 && qTokens.every((qt) => e.allTokens.some((t) => t.startsWith(qt)))) return 30;
  return 0;
}

const byHeightThenWord = (a: MomentKind, b: MomentKind): number => b.height - a.height || a.word.localeCompare(b.word);

/** The kinds matching the typed text, best first (then higher, then by word); none for blank text. */
export function searchMomentKinds(text: string): MomentHit[] {
  const q = text.trim().toLowerCase();
  if (q === "") return [];
  const qTokens = plainTokens(q);
  return INDEX.map((e) => ({ kind: e.kind, score: scoreOf(e, q, qTokens) }))
    .filter((h) => h.score > 0)
    .sort((a, b) => b.score - a.score || byHeightThenWord(a.kind, b.kind))
    .slice(0, SEARCH_LIMIT);
}

/** The kinds of a group, highest first, then by word. */
export function groupKinds(group: MomentGroupId): MomentKind[] {
  return MOMENT_KINDS.filter((k) => k.group === group).sort(byHeightThenWord);
}
