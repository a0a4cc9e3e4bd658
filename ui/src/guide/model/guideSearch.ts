// Search over every guide and step: a guide matches when each query word is
// in its title and summary, a step when each is in its text; steps come
// with an excerpt around the first word found.

import type { Guide, GuideGroup, GuideStep } from "./guideRecords";
import { plainText } from "./markup";

/** At most this many steps are listed; the rest are counted. */
export const STEP_HITS_SHOWN = 40;

const EXCERPT_LEAD = 40;
const EXCERPT_SNAP = 15;
const EXCERPT_LENGTH = 150;

interface IndexedStep {
  readonly guide: Guide;
  readonly step: GuideStep;
  readonly number: number;
  readonly plain: string;
  readonly lower: string;
}

/** The content read once for searching. */
export interface GuideIndex {
  readonly guides: readonly { readonly guide: Guide; readonly lower: string }[];
  readonly steps: readonly IndexedStep[];
}

/** Reads the content for searching; do it once per page. */
export function buildGuideIndex(groups: readonly GuideGroup[]): GuideIndex {
  const guides = groups.flatMap((g) => g.guides);
  return {
    guides: guides.map((guide) => ({ guide, lower: plainText(`${guide.title} ${guide.summary}`).toLowerCase() })),
    steps: guides.flatMap((guide) =>
      guide.steps.map((step, i) => {
        const plain = plainText(step.text);
        return { guide, step, number: i + 1, plain, lower: plain.toLowerCase() };
      }),
    ),
  };
}

/** The words of a query: lower case, split on white space. */
export function queryWords(query: string): string[] {
  return query.toLowerCase().split(/\s+/).filter(Boolean);
}

/** A piece of an excerpt; marked pieces are occurrences of a query word. */
export interface ExcerptPiece {
  readonly text: string;
  readonly marked: boolean;
}

/** One matching step as the results list it. */
export interface StepHit {
  readonly guide: Guide;
  readonly step: GuideStep;
  /** The step's number in its guide, from 1. */
  readonly number: number;
  readonly excerpt: readonly ExcerptPiece[];
}

/** What a query finds. */
export interface GuideSearchResult {
  readonly guides: readonly Guide[];
  /** The first STEP_HITS_SHOWN matching steps. */
  readonly steps: readonly StepHit[];
  /** How many matching steps are left out of `steps`. */
  readonly more: number;
}

/** Searches the index; null when the query has no words. */
export function searchGuides(index: GuideIndex, query: string): GuideSearchResult | null {
  const words = queryWords(query);
  if (words.length === 0) return null;
  const holdsAll = (lower: string) => words.every((w) => lower.includes(w));
  const guides = index.guides.filter((g) => holdsAll(g.lower)).map((g) => g.guide);
  const matching = index.steps.filter((s) => holdsAll(s.lower));
  const steps = matching
    .slice(0, STEP_HITS_SHOWN)
    .map((s) => ({ guide: s.guide, step: s.step, number: s.number, excerpt: excerptOf(s.plain, words) }));
  return { guides, steps, more: matching.length - steps.length };
}

/** The text around the earliest query word, cut at a word where one is near, with every query word marked. */
export function excerptOf(plain: string, words: readonly string[]): ExcerptPiece[] {
  const lower = plain.toLowerCase();
  const found = words.map((w) => lower.indexOf(w)).filter((i) => i >= 0);
  let start = found.length ? Math.max(0, Math.min(...found) - EXCERPT_LEAD) : 0;
  if (start > 0) {
    const space = plain.indexOf(" ", start);
    if (space >= 0 && space - start <= EXCERPT_SNAP) start = space + 1;
  }
  const end = Math.min(plain.length, start + EXCERPT_LENGTH);
  const pieces = markWords(plain.slice(start, end), words);
  if (start > 0) pieces.unshift({ text: "…", marked: false });
  if (end < plain.length) pieces.push({ text: "…", marked: false });
  return pieces;
}

function markWords(text: string, words: readonly string[]): ExcerptPiece[] {
  const lower = text.toLowerCase();
  const marked = new Array<boolean>(text.length).fill(false);
  for (const w of words) {
    for (let i = lower.indexOf(w); i >= 0; i = lower.indexOf(w, i + 1)) marked.fill(true, i, i + w.length);
  }
  const pieces: ExcerptPiece[] = [];
  for (let i = 0; i < text.length;) {
    let j = i;
    while (j < text.length && marked[j] === marked[i]) j++;
    pieces.push({ text: text.slice(i, j), marked: marked[i] });
    i = j;
  }
  return pieces;
}

/** The heading of the step results: "<n> steps" or "1 step", counting every match. */
export function stepsHeading(result: GuideSearchResult): string {
  const n = result.steps.length + result.more;
  return n === 1 ? "1 step" : `${n} steps`;
}
