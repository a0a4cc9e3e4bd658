// What each Spotlight view marks in one block of text, as offsets: the
// stretches outside speech for Dialogue, long sentences, the scene's names,
// and the words of each sense.

import { dialogueSpans } from "../../lineedit/model/dialogueSpans";
import { senseWordRanges } from "./senseMatch";
import type { Sense } from "./senses";
import { longSentenceRanges, phraseRanges, type SpotlightView } from "./spotlightViews";

export type Span = [number, number];

/** The non-blank stretches of a text that lie outside speech. */
export function outsideSpeech(text: string): Span[] {
  const out: Span[] = [];
  let from = 0;
  const push = (a: number, b: number) => {
    const piece = text.slice(a, b);
    const lead = piece.length - piece.trimStart().length;
    const body = piece.trim();
    if (body) out.push([a + lead, a + lead + body.length]);
  };
  for (const s of dialogueSpans(text)) {
    push(from, s.start);
    from = s.end;
  }
  push(from, text.length);
  return out;
}

export interface SpotlightInputs {
  views: ReadonlySet<SpotlightView>;
  senses: ReadonlySet<Sense>;
  longSentence: number;
  names: readonly string[];
  objects: readonly string[];
}

/** Per highlight (a view or a sense), the spans of one block. */
export function spotlightSpans(text: string, inputs: SpotlightInputs): Map<SpotlightView | Sense, Span[]> {
  const out = new Map<SpotlightView | Sense, Span[]>();
  if (inputs.views.has("dialogue")) out.set("dialogue", outsideSpeech(text));
  if (inputs.views.has("long")) out.set("long", longSentenceRanges(text, inputs.longSentence));
  if (inputs.views.has("chars")) out.set("chars", phraseRanges(text, inputs.names));
  if (inputs.views.has("objs")) out.set("objs", phraseRanges(text, inputs.objects));
  for (const sense of inputs.senses) out.set(sense, senseWordRanges(text, sense));
  return out;
}
