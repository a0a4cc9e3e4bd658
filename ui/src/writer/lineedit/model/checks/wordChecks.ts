// The word-level style checks of narration: filler words, filter words and
// hedged verbs.

import { matchesOutside, type BlockText } from "../blockText";
import { fixOf, type HitSink } from "../lineHit";
import { FILLER_WORDS, FILTER_WORDS } from "../lineWords";
import type { BlockContext } from "../scanContext";

/** Filler words outside speech, with a fix that drops the word when that is safe. */
export function fillerCheck(b: BlockText, out: HitSink): void {
  for (const w of b.words) {
    if (w.inSpeech || !FILLER_WORDS.has(w.norm)) continue;
    const spaces = /^ +/.exec(b.text.slice(w.end));
    const fix = spaces && !/^\p{Lu}/u.test(w.raw) ? fixOf(`Remove “${w.raw}”`, w.start, w.end + spaces[0].length, "") : undefined;
    out.add("filler", w.start, w.end, w.norm, `“${w.raw}” rarely earns its place. Read the sentence without it.`, fix);
  }
}

const FILTER_SUBJECTS = new Set(["i", "he", "she", "they", "we", "you"]);
const FILTER_BRIDGES = new Set(["could", "had", "would", "did", "just", "suddenly"]);

function sense(norm: string): string {
  if (norm.startsWith("hear")) return "heard";
  if (/^(saw|see|watch|notic)/.test(norm)) return "seen";
  return "felt or thought";
}

/** Filter words after a subject ("she saw", "he could hear"). */
export function filterCheck(b: BlockText, ctx: BlockContext, out: HitSink): void {
  const { words } = b;
  const subject = (i: number) => i >= 0 && (FILTER_SUBJECTS.has(words[i].norm) || ctx.settings.cast.has(words[i].norm));
  words.forEach((w, i) => {
    if (w.inSpeech || !FILTER_WORDS.has(w.norm)) return;
    if (!(subject(i - 1) || (i >= 2 && FILTER_BRIDGES.has(words[i - 1].norm) && subject(i - 2)))) return;
    const next = words[i + 1]?.norm;
    if ((w.norm === "see" || w.norm === "saw") && next === "to" && words[i + 2]?.norm === "it") return;
    if (w.norm.startsWith("seem") && next === "to") return;
    out.add("filter", w.start, w.end, w.norm, `“${w.raw}” puts the reader one step away. Show what is ${sense(w.norm)} directly.`);
  });
}

const HEDGE =
  /\b(began|begins|begin|beginning|started|starts|start|starting|seemed|seems|seem|tried|tries|try|trying)(\s+)(to)(?=\s+\p{L})/giu;

/** Hedged verbs: "began to", "seemed to" and the like. */
export function hedgeCheck(b: BlockText, out: HitSink): void {
  for (const m of matchesOutside(b, HEDGE)) {
    const found = `${m[1]} ${m[3]}`;
    out.add(
      "hedge",
      m.index,
      m.index + m[0].length,
      `${m[1].toLowerCase()} to`,
      `“${found}” softens the action. If it happened, say it happened.`,
    );
  }
}

interface Slip {
  readonly pattern: RegExp;
  /** The part of the match replaced, as [start, end] within it, and what goes there. */
  readonly mend: (m: RegExpMatchArray) => { from: number; to: number; y: string; explain: string };
}

const SLIPS: readonly Slip[] = [
  {
    pattern: /\b(should|could|would|must|might)(\s+)of\b(?!\s+course\b)/giu,
    mend: (m) => {
      const y = `${m[1]} have`;
      return { from: 0, to: m[0].length, y, explain: `“${m[0]}” should be “${y}”.` };
    },
  },
  {
    pattern: /\balot\b/giu,
    mend: (m) => ({ from: 0, to: 4, y: /^A/.test(m[0]) ? "A lot" : "a lot", explain: "“A lot” is two words." }),
  },
  {
    pattern: /\byour\s+welcome\b/giu,
    mend: (m) => ({ from: 0, to: 4, y: /^Y/.test(m[0]) ? "You’re" : "you’re", explain: "“You’re welcome” means “you are”." }),
  },
  {
    pattern: /\bit['’]s\s+own\b/giu,
    mend: (m) => ({ from: 0, to: 4, y: /^I/.test(m[0]) ? "Its" : "its", explain: "“Its own”: the possessive has no apostrophe." }),
  },
  {
    pattern: /\b(more|less|rather)(\s+)then\b/giu,
    mend: (m) => ({ from: m[0].length - 4, to: m[0].length, y: "than", explain: "A comparison takes “than”: “more than”." }),
  },
];

/** Common word slips in narration. */
export function slipsCheck(b: BlockText, out: HitSink): void {
  for (const slip of SLIPS) {
    for (const m of matchesOutside(b, slip.pattern)) {
      const { from, to, y, explain } = slip.mend(m);
      const key = `slip:${m[0].toLowerCase().replace(/’/g, "'")}`;
      out.add("slips", m.index, m.index + m[0].length, key, explain, fixOf(`Change to “${y}”`, m.index + from, m.index + to, y));
    }
  }
}
