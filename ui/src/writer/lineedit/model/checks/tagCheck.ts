// Dialogue tags: an adverb on a speech verb, or a showy verb where "said"
// would disappear.

import { inSpeech, isCapitalised, matchesOutside, type BlockText } from "../blockText";
import { fixOf, type HitSink } from "../lineHit";

const ADVERB_TAG =
  /\b(said|says|asked|asks|replied|replies|whispered|whispers|shouted|shouts|called|calls|muttered|mutters|answered|answers|added|adds|continued|continues)(\s+)(\p{L}+ly)\b/giu;
const NOT_ADVERBS = new Set([
  "only",
  "early",
  "family",
  "holy",
  "belly",
  "jelly",
  "reply",
  "rally",
  "ally",
  "bully",
  "fly",
  "ugly",
  "lovely",
  "lonely",
  "friendly",
  "silly",
  "likely",
]);
const SHOWY =
  /\b(exclaimed|retorted|ejaculated|expostulated|opined|interjected|chortled|queried|declared|snapped|hissed|growled|barked|snarled|quipped|intoned|averred|chided)\b/giu;

/** Adverbs on tags and showy tags, in blocks that hold speech. */
export function tagCheck(b: BlockText, out: HitSink): void {
  if (b.spans.length === 0) return;
  const { text } = b;
  for (const m of text.matchAll(ADVERB_TAG)) {
    const at = m.index + m[1].length + m[2].length;
    const adverb = m[3];
    if (NOT_ADVERBS.has(adverb.toLowerCase()) || inSpeech(b, at)) continue;
    out.add(
      "tag",
      at,
      at + adverb.length,
      adverb.toLowerCase(),
      `“${adverb}” tells the reader how the line was said. Let the line show it.`,
      fixOf(`Remove “${adverb}”`, at - m[2].length, at + adverb.length, ""),
    );
  }
  for (const m of matchesOutside(b, SHOWY)) {
    const end = m.index + m[0].length;
    const afterQuote = /[,!?][”"]\s+(?:[\p{L}'’]+\s+)?$/u.test(text.slice(Math.max(0, m.index - 30), m.index));
    const beforeQuote = /[,:]\s+[“"]/.test(text.slice(end, end + 25));
    if (!afterQuote && !beforeQuote) continue;
    const said = isCapitalised(m[0]) ? "Said" : "said";
    out.add(
      "tag",
      m.index,
      end,
      m[0].toLowerCase(),
      `“${m[0]}” draws attention to itself. “Said” disappears, which is the point.`,
      fixOf(`Change to “${said}”`, m.index, end, said),
    );
  }
}
