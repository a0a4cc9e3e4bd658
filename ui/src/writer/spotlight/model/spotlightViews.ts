// Spotlight's reading views and what each marks in a block of text: long
// sentences, the scene's character names and the story's objects. Offsets
// are into the block's text; the painter turns them into ranges.

import { wholeWordPattern } from "../../../kit/wordPattern";

export type SpotlightView = "dialogue" | "long" | "chars" | "objs";

export interface SpotlightViewInfo {
  id: SpotlightView;
  label: string;
  hint: string;
}

/** The hint of the long-sentences view, with the writer's number. */
export function longSentenceHint(limit: number): string {
  return `Mark every sentence over ${limit} words, so the long-winded stretches stand out. Change the number in Settings ▸ Writing, under Line Editing.`;
}

export const DEFAULT_LONG_SENTENCE = 40;

export function spotlightViews(longSentence: number = DEFAULT_LONG_SENTENCE): SpotlightViewInfo[] {
  return [
    { id: "dialogue", label: "Dialogue", hint: "Fade everything outside speech marks, so you can read the dialogue on its own." },
    { id: "long", label: "Long sentences", hint: longSentenceHint(longSentence) },
    { id: "chars", label: "Characters", hint: "Mark the names of this scene’s characters." },
    { id: "objs", label: "Objects", hint: "Mark every object named in the text, by its name or another word for it." },
  ];
}

export const SPOTLIGHT_VIEW_IDS: readonly SpotlightView[] = ["dialogue", "long", "chars", "objs"];

// A sentence runs to its closing mark and any quotes or brackets after it.
const SENTENCE = /[^.!?]+(?:[.!?]+["'”’»)\]]*|$)/g;
const WORD = /[\p{L}\p{N}'’]+/gu;

/** Each sentence of a block with more than `limit` words, as [start, end) without its leading spaces. */
export function longSentenceRanges(text: string, limit: number): [number, number][] {
  const out: [number, number][] = [];
  for (const m of text.matchAll(SENTENCE)) {
    const words = m[0].match(WORD)?.length ?? 0;
    if (words <= limit) continue;
    const lead = m[0].length - m[0].trimStart().length;
    out.push([m.index + lead, m.index + m[0].trimEnd().length]);
  }
  return out;
}

/** Whole-word, any-case matches of the phrases, longer phrases first, never overlapping. */
export function phraseRanges(text: string, phrases: readonly string[]): [number, number][] {
  const wanted = [...new Set(phrases.map((p) => p.trim()).filter((p) => p !== ""))].sort((a, b) => b.length - a.length);
  if (wanted.length === 0) return [];
  const pattern = wholeWordPattern(wanted, "gi")!;
  return [...text.matchAll(pattern)].map((m) => [m.index, m.index + m[0].length] as [number, number]);
}

/** The names an object view marks: each name and alias without a leading article, of 3 letters or more. */
export function objectPhrases(objects: readonly { name: string; aliases?: readonly string[] }[]): string[] {
  const out: string[] = [];
  for (const o of objects)
    for (const raw of [o.name, ...(o.aliases ?? [])]) {
      const bare = raw.trim().replace(/^(?:the|an|a)\s+/i, "");
      if ((bare.match(/\p{L}/gu)?.length ?? 0) >= 3) out.push(bare);
    }
  return out;
}
