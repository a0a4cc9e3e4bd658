// Echoes: a distinctive word twice in one sentence, or again within the last
// 40 words of narration (a window that runs on from block to block).

import type { BlockText, BlockWord } from "../blockText";
import type { HitSink } from "../lineHit";
import { COMMON_WORDS_1, COMMON_WORDS_2, FILLER_WORDS, FILTER_WORDS, echoForm, echoStem, isCastWord } from "../lineWords";
import type { BlockContext } from "../scanContext";

const WINDOW = 40;

type LastUse = (p: number, form: string, upTo?: number) => number;

function letters(norm: string): number {
  return norm.includes("'") ? norm.replace(/'/g, "").length : norm.length;
}

function plain(norm: string, cast: ReadonlySet<string>): boolean {
  return !isCastWord(norm, cast) && !FILLER_WORDS.has(norm) && !FILTER_WORDS.has(norm);
}

/** A word that may echo within its sentence. */
function sentenceCandidate(norm: string, cast: ReadonlySet<string>): boolean {
  return letters(norm) >= 4 && !COMMON_WORDS_1.has(norm) && !COMMON_WORDS_2.has(norm) && plain(norm, cast);
}

/** The form a word is remembered by across sentences, or "" when it cannot echo there. */
function windowForm(norm: string, cast: ReadonlySet<string>): string {
  return letters(norm) >= 5 && !COMMON_WORDS_1.has(norm) && plain(norm, cast) ? echoForm(norm) : "";
}

/** Flags echoes in the block's narration; returns the window the next block starts with. */
export function echoCheck(b: BlockText, ctx: BlockContext, out: HitSink): readonly string[] {
  const cast = ctx.settings.cast;
  const narration = b.words.filter((w) => !w.inSpeech);
  // Forms of the incoming window sit at positions -n..-1, this block's at 0 and on.
  const before = ctx.carry.echoWindow;
  const forms = narration.map((w) => windowForm(w.norm, cast));
  const floor = -before.length;
  // Where each form stands, in order, from the incoming window (-n..-1) through this block.
  const standsAt = new Map<string, number[]>();
  const note = (form: string, q: number) => {
    if (!form) return;
    const at = standsAt.get(form);
    if (at) at.push(q);
    else standsAt.set(form, [q]);
  };
  before.forEach((form, i) => note(form, floor + i));
  forms.forEach(note);
  // How many words back `form` was last used, looking only before position `upTo`; 0 when not within the window.
  const lastUse: LastUse = (p, form, upTo = p) => {
    const at = standsAt.get(form) ?? [];
    for (let i = at.length - 1; i >= 0; i--) {
      if (at[i] >= upTo) continue;
      return p - at[i] <= WINDOW ? p - at[i] : 0;
    }
    return 0;
  };

  const groups = new Map<string, number[]>();
  narration.forEach((w, p) => {
    if (!sentenceCandidate(w.norm, cast)) return;
    const key = `${w.sentence}\u0000${echoStem(w.norm)}`;
    const g = groups.get(key);
    if (g) g.push(p);
    else groups.set(key, [p]);
  });
  const inGroup = new Set<number>();
  for (const g of groups.values()) if (g.length > 1) for (const p of g) inGroup.add(p);

  narration.forEach((w, p) => {
    const form = forms[p] || echoForm(w.norm);
    if (inGroup.has(p)) {
      const g = groups.get(`${w.sentence}\u0000${echoStem(w.norm)}`)!;
      out.add("echo", w.start, w.end, form, sameSentence(narration, g, p, forms, lastUse));
      return;
    }
    if (!forms[p]) return;
    const ago = lastUse(p, forms[p]);
    if (ago > 0) out.add("echo", w.start, w.end, forms[p], `“${w.raw}” was used ${ago} words ago. Vary one, or cut one.`);
  });

  return [...before, ...forms].slice(-WINDOW);
}

function sameSentence(
  narration: readonly BlockWord[],
  group: readonly number[],
  p: number,
  forms: readonly string[],
  lastUse: LastUse,
): string {
  const w = narration[p];
  const distinct = [...new Set(group.map((q) => narration[q].norm))];
  let text: string;
  if (distinct.length > 1) {
    const [a, c] = group
      .map((q) => narration[q].raw)
      .filter((raw, i, all) => all.findIndex((x) => x.toLowerCase() === raw.toLowerCase()) === i);
    text = `“${a}” and “${c}” are in the same sentence`;
  } else {
    text = group.length === 2 ? `“${w.raw}” appears twice in this sentence` : `“${w.raw}” appears ${group.length} times in this sentence`;
  }
  // An earlier use counts only from before this sentence began.
  const sentenceStart = narration.findIndex((x) => x.sentence === w.sentence);
  if (forms[p]) {
    const ago = lastUse(p, forms[p], sentenceStart);
    if (ago > 0) text += `, and was also used ${ago} words ago`;
  }
  return `${text}. Vary one, or cut one.`;
}
