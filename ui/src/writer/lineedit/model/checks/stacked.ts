// Stacked openings: three or more sentences in a row that open on the same
// word. The run goes on from one block into the next.

import { inSpeech, type BlockText } from "../blockText";
import type { HitSink } from "../lineHit";
import { normalWord, ordinal } from "../lineWords";
import type { BlockContext } from "../scanContext";

const SENTENCE = /[^.!?…]+(?:[.!?…]+[”"’)\]]*|$)/g;
const FIRST_WORD = /[\p{L}'’]+/u;

/** Flags stacked openings; returns the run the next block continues. */
export function stackedCheck(b: BlockText, ctx: BlockContext, out: HitSink): { stackWord: string; stackRun: number } {
  let word = ctx.carry.stackWord;
  let run = ctx.carry.stackRun;
  for (const s of b.text.matchAll(SENTENCE)) {
    const lead = /\S/.exec(s[0]);
    if (!lead) continue;
    if (inSpeech(b, s.index + lead.index)) {
      word = "";
      run = 0;
      continue;
    }
    const m = FIRST_WORD.exec(s[0]);
    if (!m) continue;
    const first = normalWord(m[0]);
    if (!first) continue;
    run = first === word ? run + 1 : 1;
    word = first;
    if (run >= 3) {
      const at = s.index + m.index;
      out.add(
        "stacked",
        at,
        at + m[0].length,
        `stack:${first}`,
        `The ${ordinal(run)} sentence in a row to open with “${m[0]}”. Vary the rhythm.`,
      );
    }
  }
  return { stackWord: word, stackRun: run };
}
