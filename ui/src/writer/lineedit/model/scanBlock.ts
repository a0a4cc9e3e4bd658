// One block through every check, in the order the flags are listed, and the
// state it hands on to the next block.

import { inSpeech, type BlockText } from "./blockText";
import { clicheCheck } from "./checks/cliche";
import { dialogueCheck } from "./checks/dialogueCheck";
import { echoCheck } from "./checks/echo";
import { houseCheck } from "./checks/houseCheck";
import { mechanicsFirst, mechanicsSecond } from "./checks/mechanics";
import { namesCheck } from "./checks/namesCheck";
import { speakersCheck } from "./checks/speakersCheck";
import { spellingCheck } from "./checks/spellingCheck";
import { stackedCheck } from "./checks/stacked";
import { tagCheck } from "./checks/tagCheck";
import { tenseCheck } from "./checks/tenseCheck";
import { fillerCheck, filterCheck, hedgeCheck, slipsCheck } from "./checks/wordChecks";
import { HitSink, type BlockHit } from "./lineHit";
import type { BlockContext, CarryState } from "./scanContext";

export interface BlockResult {
  /** Every check's flags, before the options filter them. */
  readonly hits: readonly BlockHit[];
  readonly carry: CarryState;
}

/** Runs every check over one block. Which checks are on, and what is silenced, is filtered afterwards. */
export function scanBlock(b: BlockText, ctx: BlockContext): BlockResult {
  const out = new HitSink(b.text);
  mechanicsFirst(b, ctx, out);
  const echoWindow = echoCheck(b, ctx, out);
  fillerCheck(b, out);
  filterCheck(b, ctx, out);
  const stack = stackedCheck(b, ctx, out);
  hedgeCheck(b, out);
  tagCheck(b, out);
  clicheCheck(b, out);
  tenseCheck(b, ctx, out);
  dialogueCheck(b, ctx, out);
  speakersCheck(b, ctx, out);
  mechanicsSecond(b, ctx, out);
  slipsCheck(b, out);
  namesCheck(b, ctx, out);
  spellingCheck(b, ctx, out);
  if (ctx.settings.house.quotes !== "any" || ctx.settings.house.ellipsis !== "any" || ctx.settings.house.dash !== "any")
    houseCheck(b, ctx, out);
  return { hits: out.hits, carry: { openQuote: endsInSpeech(b), ...stack, echoWindow } };
}

/** The block's last character is in speech and is not a closing quote. */
function endsInSpeech(b: BlockText): boolean {
  const trimmed = b.text.trimEnd();
  const last = trimmed.length - 1;
  return last >= 0 && inSpeech(b, last) && trimmed[last] !== "”" && trimmed[last] !== '"';
}
