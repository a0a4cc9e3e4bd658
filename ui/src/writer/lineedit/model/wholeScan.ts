// The facts that hold for a whole beat: which ellipsis form it mostly uses,
// and whether its narration is told in the past. Each block contributes its
// own counts, so an edit only recounts its block.

import type { BlockText } from "./blockText";
import { PAST_AUXILIARIES, PRESENT_AUXILIARIES } from "./lineWords";
import type { EllipsisMajority, ScanFacts } from "./scanContext";

/** The three ways of writing an ellipsis, and how to find each. */
export const ELLIPSIS_FORMS: readonly { id: "char" | "dots" | "spaced"; pattern: RegExp }[] = [
  { id: "char", pattern: /…/g },
  { id: "dots", pattern: /(?<![. ])\.\.\.(?!\.)/g },
  { id: "spaced", pattern: /\. \. \./g },
];

/** The text of an ellipsis form. */
export function ellipsisText(form: "char" | "dots" | "spaced"): string {
  return form === "char" ? "…" : form === "dots" ? "..." : ". . .";
}

/** One block's share of the whole-scan facts. */
export interface BlockCounts {
  readonly char: number;
  readonly dots: number;
  readonly spaced: number;
  readonly past: number;
  readonly present: number;
}

export const NO_COUNTS: BlockCounts = { char: 0, dots: 0, spaced: 0, past: 0, present: 0 };

function count(text: string, re: RegExp): number {
  let n = 0;
  for (const _ of text.matchAll(re)) n++;
  return n;
}

/** Ellipses of each form, and past and present auxiliaries in narration outside headings. */
export function blockCounts(b: BlockText): BlockCounts {
  let past = 0;
  let present = 0;
  if (!b.heading) {
    for (const w of b.words) {
      if (w.inSpeech) continue;
      if (PAST_AUXILIARIES.has(w.norm)) past++;
      else if (PRESENT_AUXILIARIES.has(w.norm)) present++;
    }
  }
  const [char, dots, spaced] = ELLIPSIS_FORMS.map((f) => count(b.text, f.pattern));
  return { char, dots, spaced, past, present };
}

/** The counts of several blocks added up. */
export function sumCounts(all: Iterable<BlockCounts>): BlockCounts {
  const s = { ...NO_COUNTS };
  for (const c of all) {
    s.char += c.char;
    s.dots += c.dots;
    s.spaced += c.spaced;
    s.past += c.past;
    s.present += c.present;
  }
  return s;
}

/** The whole-scan facts from summed counts. */
export function factsOf(c: BlockCounts): ScanFacts {
  return { ellipsisMajority: majorityOf(c), pastTold: pastTold(c) };
}

function majorityOf(c: BlockCounts): EllipsisMajority {
  const used = [c.char, c.dots, c.spaced].filter((n) => n > 0).length;
  if (used < 2) return null;
  if (c.char >= c.dots && c.char >= c.spaced) return "char";
  return c.dots >= c.spaced ? "dots" : "spaced";
}

function pastTold(c: BlockCounts): boolean {
  const all = c.past + c.present;
  return all >= 12 && c.past >= 0.85 * all;
}

/** Whether a block's flags can change when the ellipsis majority changes. */
export function readsEllipsisMajority(b: BlockText): boolean {
  return b.text.includes("..") || b.text.includes("…") || b.text.includes(". .");
}

/** Whether a block's flags can change when the scene's tense changes. */
export function readsTense(c: BlockCounts): boolean {
  return c.present > 0;
}
