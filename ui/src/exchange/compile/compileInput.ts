// What every writer is handed, the notice line a marked copy carries, the
// screenplay's repeated-cue marks over a whole compile, and file names.

import { contdCues, type WritingStyle } from "../../writer/model";
import type { CompileMeta, ScriptPaperId } from "./compileMeta";
import type { Chapter } from "./compileOrder";
import { noteToParas, paraText, type Para } from "./noteToParas";

/** Who a marked copy is for, and whether it is a draft. */
export interface Watermark {
  name: string;
  email: string;
  draft: boolean;
}

/** The compile input every writer takes. */
export interface CompileInput {
  title: string;
  meta: CompileMeta;
  writingStyle?: WritingStyle | null;
  scriptPaper?: ScriptPaperId | null;
  chapters: Chapter[];
  watermark?: Watermark | null;
  /** Bookmarks around beats (the review copy); an export id is written only with them. */
  anchors?: boolean;
  exportId?: string | null;
  trackChanges?: boolean;
}

/** The line a copy made for a reader carries: "Draft copy for Ann (ann@x.org). Not for distribution." and its shorter forms. */
export function noticeLine(watermark: Watermark): string {
  const name = watermark.name.trim();
  const email = watermark.email.trim();
  const reader = name && email ? `${name} (${email})` : name || email;
  const prefix = watermark.draft ? "Draft copy" : "Copy prepared";
  return reader ? `${prefix} for ${reader}. Not for distribution.` : `${prefix}. Not for distribution.`;
}

/** The text of the run a repeated cue gets. */
export const CONTD_SUFFIX = " (CONT'D)";

/**
 * The paragraphs of every beat, in order, with " (CONT'D)" added to each
 * character cue that repeats the previous speaker of its scene. The marks run
 * over all beats together, because a speech often continues across a card.
 */
export function scriptParasWithContd(chapters: readonly Chapter[]): Para[][] {
  const perBeat = chapters.flatMap((c) => c.beats.map((b) => noteToParas(b.html)));
  const flat = perBeat.flat();
  const marks = contdCues(flat.map((p) => ({ el: p.el, text: paraText(p) })));
  let k = 0;
  return perBeat.map((paras) =>
    paras.map((p) => {
      const marked = marks[k++];
      return marked ? { el: p.el, runs: [...p.runs, { text: CONTD_SUFFIX, b: false, i: false, u: false }] } : p;
    }),
  );
}

// Backslash, slash, colon, asterisk, question mark, double quote, angle brackets, bar and control characters.
const UNSAFE = /[\\/:*?"<>|\u0000-\u001f\u007f]+/g;

/** A file name for a compiled title: unsafe characters as spaces, collapsed, no leading dots, at most 80 characters, "Manuscript" when empty. */
export function safeCompileFilename(title: string, ext: string): string {
  let name = (title ?? "").replace(UNSAFE, " ").replace(/\s+/g, " ").trim();
  name = name.replace(/^\.+/, "");
  name = Array.from(name).slice(0, 80).join("").trim();
  if (name === "") name = "Manuscript";
  return `${name}.${ext}`;
}
