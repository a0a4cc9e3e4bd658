// One block of prose read for the checks: its speech, its words and their
// sentences, worked out once and shared by every check.

import { dialogueSpans, speechMask, type SpeechSpan } from "./dialogueSpans";
import { normalWord } from "./lineWords";

/** A block's text as the editor holds it: a paragraph, a list item or a heading. */
export interface LineBlock {
  readonly text: string;
  readonly heading: boolean;
}

export interface BlockWord {
  readonly start: number;
  readonly end: number;
  readonly raw: string;
  readonly norm: string;
  readonly sentence: number;
  readonly inSpeech: boolean;
}

export interface BlockText {
  readonly text: string;
  readonly heading: boolean;
  readonly spans: readonly SpeechSpan[];
  readonly speech: Uint8Array;
  readonly words: readonly BlockWord[];
}

const WORD = /[\p{L}'’]+/gu;
const SENTENCE_GAP = /[.?!][”"’)\]]*\s/;

/** Speech, words and sentence numbers of one block. */
export function readBlock(block: LineBlock): BlockText {
  const { text } = block;
  const spans = dialogueSpans(text);
  const speech = speechMask(text, spans);
  const words: BlockWord[] = [];
  let sentence = 0;
  let last = 0;
  for (const m of text.matchAll(WORD)) {
    const norm = normalWord(m[0]);
    if (!norm) continue;
    const start = m.index;
    if (words.length > 0 && SENTENCE_GAP.test(text.slice(last, start))) sentence++;
    words.push({ start, end: start + m[0].length, raw: m[0], norm, sentence, inSpeech: speech[start] === 1 });
    last = start + m[0].length;
  }
  return { text, heading: block.heading, spans, speech, words };
}

/** True when the character at `i` is inside speech. */
export function inSpeech(b: BlockText, i: number): boolean {
  return b.speech[i] === 1;
}

/** The matches of a global pattern that start outside speech. */
export function* matchesOutside(b: BlockText, re: RegExp): Generator<RegExpMatchArray & { index: number }> {
  for (const m of b.text.matchAll(re)) if (b.speech[m.index] !== 1) yield m as RegExpMatchArray & { index: number };
}

/** The text with its first letter in upper case. */
export function capitalise(s: string): string {
  return s.charAt(0).toUpperCase() + s.slice(1);
}

/** True when the text starts with an upper-case letter. */
export function isCapitalised(s: string): boolean {
  return /^\p{Lu}/u.test(s);
}
