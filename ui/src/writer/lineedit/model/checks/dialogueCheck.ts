// Dialogue punctuation: marks outside the closing quote, full stops and
// capitals before tags, missing commas, actions used as tags, backwards
// quote marks, elisions and nested double quotes.

import { capitalise, inSpeech, isCapitalised, type BlockText } from "../blockText";
import { fixOf, type HitSink } from "../lineHit";
import { TAG_VERBS } from "../lineWords";
import type { BlockContext } from "../scanContext";
import { isBackwardsOpening } from "./mechanics";

const VERB = `(?:${[...TAG_VERBS].join("|")})`;
const PRONOUN = "(?:he|she|they|we|you|I|it)";
const CLOSE = '[”"]';

const STOP_BEFORE_PRONOUN = new RegExp(`\\.(${CLOSE})(\\s+)(${PRONOUN})(\\s+)(${VERB})\\b`, "gu");
const STOP_BEFORE_NAME = new RegExp(`\\.(${CLOSE})(\\s+)(\\p{Lu}[\\p{L}'’]*)(\\s+)(${VERB})(?=[.,])`, "gu");
const CAPITAL_TAG = new RegExp(`[,?!]${CLOSE}\\s+(She|He|They|We|You|It)\\s+(${VERB})\\b`, "gu");
const COMMA_AFTER_MARK = /(?<=[?!]),(?=[”"])|(?<=[?!][”"]),/g;
const NO_COMMA_BEFORE = /\b(said|says|asked|asks|replied|whispered|shouted|muttered|answered|yelled|cried)(?=\s+[“"]\p{Lu})/gu;
const ACTION_TAG = new RegExp(`,(${CLOSE})(\\s+)(\\p{L}+)(\\s+)(smiled|grinned|nodded|shrugged|frowned|winked|beamed|smirked)\\b`, "gu");
const NO_END = new RegExp(`(?<=[\\p{L}\\p{N}])(${CLOSE})\\s+${PRONOUN}\\s+${VERB}\\b`, "gu");
const ELISION = /(?<=^|[\s(])‘(til|tis|twas|em|cause|bout|nuff|n|\d\ds?)\b/giu;

const ACTION_BASE: Readonly<Record<string, string>> = {
  smiled: "smile",
  grinned: "grin",
  nodded: "nod",
  shrugged: "shrug",
  frowned: "frown",
  winked: "wink",
  beamed: "beam",
  smirked: "smirk",
};
const SUBJECTS = new Set(["he", "she", "they", "we", "you", "I", "it", "He", "She", "They", "We", "You", "It"]);

export function dialogueCheck(b: BlockText, ctx: BlockContext, out: HitSink): void {
  const { text } = b;
  const cast = ctx.settings.cast;
  const castWord = (w: string) => isCapitalised(w) && cast.has(w.toLowerCase());

  for (const s of b.spans) {
    if (!s.closed) continue;
    const close = s.end - 1;
    const mark = text[s.end];
    if (!mark || !".,!?".includes(mark)) continue;
    if (!/^\s*\p{Lu}/u.test(text.slice(s.start + 1, close))) continue;
    const lead = text.slice(0, s.start).trimEnd();
    if (lead !== "" && !/[,:.!?—]$/.test(lead)) continue;
    out.add(
      "dialogue",
      s.end,
      s.end + 1,
      "dlg:outside",
      "Speech keeps its own punctuation inside the closing quote mark.",
      fixOf(`Move the “${mark}” inside`, close, s.end + 1, mark + text[close]),
    );
  }

  const stopBeforeTag = (m: RegExpMatchArray & { index: number }) => {
    const words = `${m[3]} ${m[5]}`;
    out.add(
      "dialogue",
      m.index,
      m.index + 1,
      "dlg:stop-before-tag",
      `The speech runs on into “${words}”, so it ends with a comma, not a full stop.`,
      fixOf("Change to a comma", m.index, m.index + 1, ","),
    );
  };
  for (const m of text.matchAll(STOP_BEFORE_PRONOUN)) stopBeforeTag(m as RegExpMatchArray & { index: number });
  for (const m of text.matchAll(STOP_BEFORE_NAME)) if (castWord(m[3])) stopBeforeTag(m as RegExpMatchArray & { index: number });

  for (const m of text.matchAll(CAPITAL_TAG)) {
    const at = m.index + m[0].indexOf(m[1], 2);
    const small = m[1].toLowerCase();
    out.add(
      "dialogue",
      at,
      at + m[1].length,
      "dlg:capital-tag",
      `The tag continues the sentence, so “${m[1]}” takes a small letter.`,
      fixOf(`Change to “${small}”`, at, at + m[1].length, small),
    );
  }

  for (const m of text.matchAll(COMMA_AFTER_MARK)) {
    out.add(
      "dialogue",
      m.index,
      m.index + 1,
      "dlg:comma-after-mark",
      "A question or exclamation mark already does the comma’s job.",
      fixOf("Remove the comma", m.index, m.index + 1, ""),
    );
  }

  for (const m of text.matchAll(NO_COMMA_BEFORE)) {
    if (inSpeech(b, m.index)) continue;
    const end = m.index + m[0].length;
    out.add(
      "dialogue",
      m.index,
      end,
      "dlg:comma-before-speech",
      `A comma goes between “${m[0]}” and the speech it introduces.`,
      fixOf("Add the comma", end, end, ","),
    );
  }

  for (const m of text.matchAll(ACTION_TAG)) {
    const subject = m[3];
    if (!SUBJECTS.has(subject) && !castWord(subject)) continue;
    const verb = m[5];
    const subjectEnd = m.index + 1 + m[1].length + m[2].length + subject.length;
    out.add(
      "dialogue",
      m.index,
      m.index + m[0].length,
      "dlg:action-tag",
      `You can’t ${ACTION_BASE[verb.toLowerCase()]} a line. End the speech with a full stop and make “${verb}” its own sentence.`,
      fixOf("Make it a separate sentence", m.index, subjectEnd, `.${m[1]}${m[2]}${capitalise(subject)}`),
    );
  }

  for (const m of text.matchAll(NO_END)) {
    out.add(
      "dialogue",
      m.index,
      m.index + 1,
      "dlg:no-end-punct",
      "The speech needs a comma before the closing quote mark, leading into the tag.",
      fixOf("Add the comma", m.index, m.index, ","),
    );
  }
  const last = b.spans[b.spans.length - 1];
  if (last && last.closed && text.slice(last.end).trim() === "") {
    const close = last.end - 1;
    if (/[\p{L}\p{N}]/u.test(text[close - 1] ?? "") && /^\s*\p{Lu}/u.test(text.slice(last.start + 1, close))) {
      out.add(
        "dialogue",
        close,
        close + 1,
        "dlg:no-end-punct",
        "The speech ends the paragraph with no full stop, question or exclamation mark.",
      );
    }
  }

  backwardsQuotes(text, out);

  for (const m of text.matchAll(ELISION)) {
    const word = m[1].toLowerCase();
    out.add(
      "dialogue",
      m.index,
      m.index + 1 + m[1].length,
      `dlg:elision:${word}`,
      `The mark before “${m[1]}” stands for missing letters, so it is an apostrophe (’), not an opening quote (‘).`,
      fixOf(`Change to ’${m[1]}`, m.index, m.index + 1, "’"),
    );
  }

  for (const s of b.spans) {
    if (s.open !== "“") continue;
    for (let i = s.start + 1; i < s.end; i++) {
      if (text[i] === "“") out.add("dialogue", i, i + 1, "dlg:nested", "A quotation inside speech takes single marks: “She said ‘no’”.");
    }
  }
}

function backwardsQuotes(text: string, out: HitSink): void {
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c === "”" && isBackwardsOpening(text, i)) {
      out.add(
        "dialogue",
        i,
        i + 1,
        "dlg:backwards-quote",
        "This quote mark opens the speech but faces the wrong way.",
        fixOf("Turn it to “", i, i + 1, "“"),
      );
    } else if (c === "“" && i > 0 && /[\p{L},.!?]/u.test(text[i - 1]) && (i + 1 === text.length || /\s/.test(text[i + 1]))) {
      out.add(
        "dialogue",
        i,
        i + 1,
        "dlg:backwards-quote",
        "This quote mark closes the speech but faces the wrong way.",
        fixOf("Turn it to ”", i, i + 1, "”"),
      );
    }
  }
}
