// The paragraphs a script writer sets down: every beat that is not research,
// in compile order, read once. Repeated cues are marked over the whole
// script, because a speech often runs on across cards.

import { geomFor, type ScriptEl } from "../../writer/model";
import { scriptParasWithContd, type CompileInput } from "../compile/compileInput";
import { noteToParas, type Para } from "../compile/noteToParas";
import { storyChapters } from "../compile/storyChapters";

/** The compiled paragraphs of the input; with `withContd`, repeated cues carry " (CONT'D)". */
export function compiledScriptParas(input: CompileInput, withContd: boolean): Para[] {
  const chapters = storyChapters(input.chapters);
  if (withContd) return scriptParasWithContd(chapters).flat();
  return chapters.flatMap((c) => c.beats.flatMap((b) => noteToParas(b.html)));
}

/** Whether paragraphs of this element are set in capitals in this style (a paragraph without one is action). */
export function capsOf(style: string | null | undefined, el: ScriptEl | null): boolean {
  return geomFor(style)[el ?? "s-action"].caps;
}
