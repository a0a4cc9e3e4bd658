// Mechanics: doubled words and marks, stray and missing spaces, brackets and
// quotes, small letters where capitals belong, broken ellipses, hyphens for
// dashes, unfinished paragraphs and space indents.

import { capitalise, inSpeech, type BlockText } from "../blockText";
import { fixOf, type HitSink } from "../lineHit";
import type { BlockContext } from "../scanContext";
import { ELLIPSIS_FORMS, ellipsisText } from "../wholeScan";

const DOUBLED_ALLOWED = new Set(["had", "that"]);

/** The checks that run before the others, inside speech as well. */
export function mechanicsFirst(b: BlockText, ctx: BlockContext, out: HitSink): void {
  const { text, words } = b;
  for (let i = 1; i < words.length; i++) {
    const a = words[i - 1];
    const w = words[i];
    if (w.norm !== a.norm || DOUBLED_ALLOWED.has(w.norm)) continue;
    if (!/^[ \u00a0]+$/.test(text.slice(a.end, w.start))) continue;
    out.add(
      "mechanics",
      a.start,
      w.end,
      `dbl:${w.norm}`,
      `“${a.raw}” is typed twice in a row.`,
      fixOf(`Remove the second “${a.raw}”`, a.end, w.end, ""),
    );
  }
  for (const m of text.matchAll(/[ \u00a0]{2,}(?=\S)/g)) {
    if (m.index === 0 || /\s/.test(text[m.index - 1])) continue;
    out.add(
      "mechanics",
      m.index,
      m.index + m[0].length,
      "double-space",
      "Two spaces where one belongs.",
      fixOf("Make it one space", m.index, m.index + m[0].length, " "),
    );
  }
  for (const m of text.matchAll(/[ \u00a0]+(?=[,;:!?]|\.(?!\.))/g)) {
    if (m.index === 0 || !/[\p{L}”’)\]]/u.test(text[m.index - 1])) continue;
    const end = m.index + m[0].length;
    out.add(
      "mechanics",
      m.index,
      end + 1,
      "space-before-punct",
      `A space before the “${text[end]}”.`,
      fixOf("Remove the space", m.index, end, ""),
    );
  }
  for (const m of text.matchAll(/[.!?](?=\p{Lu}\p{Ll})/gu)) {
    if (!/\p{Ll}\p{Ll}$/u.test(text.slice(Math.max(0, m.index - 2), m.index))) continue;
    out.add(
      "mechanics",
      m.index,
      m.index + 2,
      "missing-space",
      "No space after the end of the sentence.",
      fixOf("Add the space", m.index + 1, m.index + 1, " "),
    );
  }
  brackets(text, out);
  closingQuotes(text, ctx.carry.openQuote, out);
}

function brackets(text: string, out: HitSink): void {
  const open: number[] = [];
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c === "(" || c === "[") open.push(i);
    else if (c === ")" || c === "]") {
      if (open.length > 0) open.pop();
      else out.add("mechanics", i, i + 1, "bracket", "A closing bracket with no opening one.");
    }
  }
  for (const i of open) out.add("mechanics", i, i + 1, "bracket", "An opening bracket that is never closed.");
}

/** A closing quote at the start or after white space, before a letter, is a backwards opening one. */
export function isBackwardsOpening(text: string, i: number): boolean {
  return (i === 0 || /\s/.test(text[i - 1])) && /\p{L}/u.test(text[i + 1] ?? "");
}

function closingQuotes(text: string, openAtStart: boolean, out: HitSink): void {
  let depth = openAtStart ? 1 : 0;
  for (let i = 0; i < text.length; i++) {
    if (text[i] === "“") depth++;
    else if (text[i] === "”") {
      if (depth > 0) depth--;
      else if (!isBackwardsOpening(text, i)) out.add("mechanics", i, i + 1, "quote", "A closing quotation mark with no opening one.");
    }
  }
}

const CLASH_FIX: Readonly<Record<string, string>> = {
  ",,": ",",
  ";;": ";",
  "::": ":",
  "?.": "?",
  "!.": "!",
  ".?": "?",
  ",.": ".",
  ".,": ",",
  "!!": "!",
  "??": "?",
};
const CLASH = /,,+|;;+|::+|\?\.(?!\.)|!\.(?!\.)|(?<!\.)\.\?|,\.(?!\.)|(?<!\.)\.,|!!+|\?\?+/g;
const ABBREVIATIONS = new Set([
  "mr",
  "mrs",
  "ms",
  "dr",
  "st",
  "jr",
  "sr",
  "vs",
  "etc",
  "cf",
  "no",
  "vol",
  "fig",
  "pp",
  "approx",
  "e.g",
  "i.e",
  "a.m",
  "p.m",
]);

/** True when the full stop at `i` ends an abbreviation such as "Mr." or "e.g.". */
function endsAbbreviation(text: string, i: number): boolean {
  const m = /[\p{L}.]+$/u.exec(text.slice(Math.max(0, i - 8), i));
  return m !== null && ABBREVIATIONS.has(m[0].toLowerCase());
}

const LONE_I_NEIGHBOUR = /[\p{L}\p{N}_()[\].'’]/u;

/** The checks that run after the dialogue and speaker checks. */
export function mechanicsSecond(b: BlockText, ctx: BlockContext, out: HitSink): void {
  const { text } = b;
  for (const m of text.matchAll(CLASH)) {
    const pair = m[0].slice(0, 2);
    if (pair === ".," && endsAbbreviation(text, m.index)) continue;
    const y = CLASH_FIX[pair];
    out.add(
      "mechanics",
      m.index,
      m.index + m[0].length,
      `clash:${pair}`,
      `“${m[0]}”: one mark is enough.`,
      fixOf(`Make it “${y}”`, m.index, m.index + m[0].length, y),
    );
  }
  for (const m of text.matchAll(/([.!?])\s+(\p{Ll}[\p{L}'’]*)/gu)) {
    const mark = m.index;
    const at = mark + m[0].length - m[2].length;
    if (inSpeech(b, at)) continue;
    if (m[1] === "." && (text[mark - 1] === "." || text[mark - 1] === "…" || endsAbbreviation(text, mark))) continue;
    const word = capitalise(m[2]);
    out.add(
      "mechanics",
      at,
      at + m[2].length,
      "lower-after-stop",
      "A new sentence starts with a capital letter.",
      fixOf(`Change to “${word}”`, at, at + 1, word[0]),
    );
  }
  for (const m of text.matchAll(/\bi\b/g)) {
    if (inSpeech(b, m.index) || LONE_I_NEIGHBOUR.test(text[m.index - 1] ?? "") || LONE_I_NEIGHBOUR.test(text[m.index + 1] ?? "")) continue;
    out.add(
      "mechanics",
      m.index,
      m.index + 1,
      "lower-i",
      "The word “I” is always a capital.",
      fixOf("Change to “I”", m.index, m.index + 1, "I"),
    );
  }
  ellipses(b, ctx, out);
  const dashFix =
    ctx.settings.house.dash === "en" ? { label: "Make it a dash (–)", text: " – " } : { label: "Make it a dash (—)", text: "—" };
  for (const m of text.matchAll(/(?<=[\p{L},])(?:\s+-+\s+|\s*-{2,}\s*)(?=\p{L})/gu)) {
    const end = m.index + m[0].length;
    out.add(
      "mechanics",
      m.index,
      end,
      "hyphen-dash",
      "A hyphen joins words. A break in a sentence takes a dash.",
      fixOf(dashFix.label, m.index, end, dashFix.text),
    );
  }
  finalPunctuation(b, out);
  const indent = /^[ \u00a0\t]+/.exec(text);
  if (indent) {
    out.add(
      "mechanics",
      0,
      indent[0].length,
      "space-indent",
      "Spaces used as an indent break manuscript formatting. The paragraph style indents for you.",
      fixOf("Remove the spaces", 0, indent[0].length, ""),
    );
  }
}

function ellipses(b: BlockText, ctx: BlockContext, out: HitSink): void {
  const { text } = b;
  const houseForm = ctx.settings.house.ellipsis;
  const majority = ctx.facts.ellipsisMajority;
  const mend = houseForm === "dots" ? "..." : houseForm === "char" || majority === "char" ? "…" : "...";
  for (const m of text.matchAll(/(?<![.…])\.\.(?![.…])|\.{5,}/g)) {
    const end = m.index + m[0].length;
    out.add(
      "mechanics",
      m.index,
      end,
      "ellipsis-broken",
      `An ellipsis has three dots, not ${m[0].length}.`,
      fixOf(`Make it “${mend}”`, m.index, end, mend),
    );
  }
  if (houseForm !== "any" || majority === null) return;
  const want = ellipsisText(majority);
  for (const form of ELLIPSIS_FORMS) {
    if (form.id === majority) continue;
    for (const m of text.matchAll(form.pattern)) {
      const end = m.index + m[0].length;
      out.add(
        "mechanics",
        m.index,
        end,
        "ellipsis-mixed",
        `This beat mostly writes its ellipses as “${want}”. Keep them the same.`,
        fixOf(`Make it “${want}”`, m.index, end, want),
      );
    }
  }
}

function finalPunctuation(b: BlockText, out: HitSink): void {
  if (b.heading || b.words.length < 6) return;
  const trimmed = b.text.trimEnd();
  const lastAt = trimmed.length - 1;
  if (!/[\p{L}\p{N}]/u.test(trimmed[lastAt] ?? "") || inSpeech(b, lastAt)) return;
  const last = b.words[b.words.length - 1];
  const start = last.end === trimmed.length ? last.start : lastAt;
  out.add(
    "mechanics",
    start,
    trimmed.length,
    "no-final-punct",
    "The paragraph ends without a full stop.",
    fixOf("Add a full stop", trimmed.length, trimmed.length, "."),
  );
}
