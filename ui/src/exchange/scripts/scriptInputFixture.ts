// Small script inputs for the writers' tests: each beat is a list of
// [element, html] paragraphs, so a case reads like the script it stands for.

import { emptyCompileMeta, type CompileMeta } from "../compile/compileMeta";
import type { CompileInput } from "../compile/compileInput";
import type { Beat } from "../compile/compileOrder";
import type { ScriptEl } from "../../writer/model";

/** One paragraph: its element class ("" for none) and its inner HTML. */
export type ScriptP = [ScriptEl | "", string];

/** A beat note made of script paragraphs. */
export function scriptNote(paras: readonly ScriptP[]): string {
  return paras.map(([el, html]) => (el ? `<p class="${el}">${html}</p>` : `<p>${html}</p>`)).join("");
}

/** A beat of script paragraphs. */
export function scriptBeat(slotIdx: number, paras: readonly ScriptP[], isResearch = false): Beat {
  return { slotIdx, stackIdx: null, title: `Scene ${slotIdx + 1}`, html: scriptNote(paras), isResearch, words: 1 };
}

/** A one-chapter script input of these beats, with no author, contact or watermark unless given. */
export function scriptInput(
  beats: readonly (readonly ScriptP[])[],
  over: Partial<CompileInput> = {},
  meta: Partial<CompileMeta> = {},
): CompileInput {
  return {
    title: "Night Ferry",
    meta: { ...emptyCompileMeta(), ...meta },
    writingStyle: "script",
    chapters: [{ name: null, beats: beats.map((paras, k) => scriptBeat(k, paras)) }],
    watermark: null,
    ...over,
  };
}
