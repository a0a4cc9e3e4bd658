// Two speakers in one paragraph: a hint that a new speaker usually starts a
// new paragraph.

import type { BlockText } from "../blockText";
import type { HitSink } from "../lineHit";
import { SPEECH_VERBS, TAG_VERBS } from "../lineWords";
import type { BlockContext } from "../scanContext";

const VERB = `(?:${[...new Set([...SPEECH_VERBS, ...TAG_VERBS])].join("|")})`;
const NAME_THEN_VERB = new RegExp(`[”"],?\\s+([\\p{L}'’]+)\\s+${VERB}\\b`, "gu");
const VERB_THEN_NAME = new RegExp(`\\b${VERB}\\s+([\\p{L}'’]+)`, "gu");

export function speakersCheck(b: BlockText, ctx: BlockContext, out: HitSink): void {
  if (b.spans.length < 2) return;
  const cast = ctx.settings.cast;
  const found: { at: number; name: string }[] = [];
  for (const re of [NAME_THEN_VERB, VERB_THEN_NAME]) {
    for (const m of b.text.matchAll(re)) {
      if (!cast.has(m[1].toLowerCase())) continue;
      found.push({ at: m.index + m[0].lastIndexOf(m[1]), name: m[1] });
    }
  }
  found.sort((x, y) => x.at - y.at);
  const names: string[] = [];
  const firsts: { at: number; name: string }[] = [];
  for (const f of found) {
    if (names.some((n) => n.toLowerCase() === f.name.toLowerCase())) continue;
    names.push(f.name);
    firsts.push(f);
  }
  if (names.length < 2) return;
  const second = firsts[1];
  out.add(
    "speakers",
    second.at,
    second.at + second.name.length,
    "speakers",
    `${names.join(" and ")} both speak in this paragraph. A new speaker usually starts a new paragraph.`,
  );
}
