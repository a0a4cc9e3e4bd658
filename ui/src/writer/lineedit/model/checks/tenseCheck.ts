// Tense slips: a present-tense auxiliary in the narration of a scene told in
// the past, at most one a sentence.

import type { BlockText } from "../blockText";
import type { HitSink } from "../lineHit";
import { PRESENT_AUXILIARIES } from "../lineWords";
import type { BlockContext } from "../scanContext";

export function tenseCheck(b: BlockText, ctx: BlockContext, out: HitSink): void {
  if (!ctx.facts.pastTold || b.heading) return;
  let flagged = -1;
  for (const w of b.words) {
    if (w.inSpeech || w.sentence === flagged || !PRESENT_AUXILIARIES.has(w.norm)) continue;
    flagged = w.sentence;
    out.add(
      "tense",
      w.start,
      w.end,
      `tense:${w.norm}`,
      `“${w.raw}” is present tense, but this scene is told in the past. Check the tense.`,
    );
  }
}
