// A script text read from its cues: each dialogue paragraph's words go to the
// speakers of the cue above it, shared evenly when a cue names several.

import { readCue, type Cue } from "./scriptCues";
import { addSample, addTo, emptyReading, speakerOf, type CastEntry, type Speech, type TextReading } from "./types";
import { countWords, findText, opening } from "./words";

export interface ScriptPara {
  el: string | null;
  text: string;
}

const speechLabel = (cue: Cue): string => {
  const named = cue.parts.filter((p) => !p.group).map((p) => p.name ?? p.label);
  return named.length === 2 ? `${named[0]} and ${named[1]}` : named.join(", ");
};

export function readScript(paras: readonly ScriptPara[], cast: readonly CastEntry[], stack: number | null): TextReading {
  const r = emptyReading();
  let cue: Cue | null = null;
  let speech: Speech | null = null;
  for (const p of paras) {
    const words = countWords(p.text);
    r.words += words;
    if (p.el === "s-char") {
      cue = readCue(p.text, cast);
      speech = null;
      continue;
    }
    if (p.el !== "s-dial") {
      if (p.el !== "s-paren") {
        r.narrationWords += words;
        // Action or a new heading ends the speech; a parenthetical belongs to it.
        if (p.el === "s-action" || p.el === "s-slug" || p.el === null) cue = null;
      }
      continue;
    }
    r.dialogue += words;
    if (!cue || cue.parts.length === 0) {
      r.unattributed += words;
      continue;
    }
    const share = words / cue.parts.length;
    for (const part of cue.parts) {
      if (part.name) {
        speakerOf(r, part.name).certain += share;
        if (cue.vo) addTo(r.voiceOver, part.name, share);
      } else {
        r.unattributed += share;
        if (!part.group) addTo(r.strangers, part.label, share);
      }
    }
    if (!speech) {
      const matched = cue.parts.filter((x) => x.name !== null);
      for (const part of matched) speakerOf(r, part.name!).lines += 1;
      const single = cue.parts.length === 1 && matched.length === 1 ? matched[0].name : null;
      r.turns.push(single && !cue.vo ? single : null);
      speech = {
        who: single,
        label: single ?? speechLabel(cue),
        words: 0,
        vo: cue.vo,
        opening: opening(p.text, 9),
        find: findText(p.text, 8),
        stack,
      };
      r.speeches.push(speech);
      for (const part of cue.parts) {
        if (!part.name && !part.group) addSample(r, part.label, { text: opening(p.text, 9), find: findText(p.text, 8), stack });
      }
    }
    speech.words += words;
  }
  return r;
}
