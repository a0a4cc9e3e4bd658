// A small compile input for the writers' tests: a titled book of two
// chapters by a named author, and beats made from a line of note HTML.

import { emptyCompileMeta, type CompileMeta } from "../compile/compileMeta";
import type { CompileInput } from "../compile/compileInput";
import type { Beat } from "../compile/compileOrder";

/** A beat of slot `slotIdx` holding `html`. */
export function beat(slotIdx: number, html: string, extra: Partial<Beat> = {}): Beat {
  return { slotIdx, stackIdx: null, title: `Scene ${slotIdx + 1}`, html, isResearch: false, words: 2, ...extra };
}

/** "The Glass Room" by Ann Lee: two chapters, three beats, with `over` and `meta` laid over it. */
export function bookInput(over: Partial<CompileInput> = {}, meta: Partial<CompileMeta> = {}): CompileInput {
  return {
    title: "The Glass Room",
    meta: { ...emptyCompileMeta(), author: "Ann Lee", ...meta },
    writingStyle: "book",
    chapters: [
      { name: "Arrival", beats: [beat(0, "<p>First <b>bold</b> words.</p><p>Then more.</p>"), beat(1, "<p>Second scene.</p>")] },
      { name: "Departure", beats: [beat(2, "<p>Last scene.</p>")] },
    ],
    watermark: null,
    ...over,
  };
}
