// The chapters of the book: headings, beats and their separators, the notice
// line at both ends of a marked copy, and "THE END" after the last one.

import { isScriptLike } from "../../writer/model";
import { chapterHeadingLines } from "../compile/chapterHeadings";
import type { CompileMeta } from "../compile/compileMeta";
import { scriptParasWithContd } from "../compile/compileInput";
import type { Chapter } from "../compile/compileOrder";
import { noteToParas, type Para } from "../compile/noteToParas";
import { storyChapters } from "../compile/storyChapters";
import { paraHtml, textEl } from "./epubPages";

/** A chapter ready for its page: its label in the contents and page title, and its body. */
export interface EpubChapter {
  label: string;
  body: string;
}

/** The label of chapter `n` (from 1): its heading lines, else its name, else the book title for a lone chapter, else "Part n". */
export function chapterLabel(lines: readonly string[], name: string | null, n: number, count: number, title: string): string {
  if (lines.length > 0) return lines.join(" · ");
  if (name && name.trim()) return name;
  if (count === 1 && title) return title;
  return `Part ${n}`;
}

/** The chapters of the compile, research beats left out and chapters left empty by that dropped. */
export function epubChapters(
  chapters: readonly Chapter[],
  meta: CompileMeta,
  style: string,
  title: string,
  notice: string | null,
): EpubChapter[] {
  const kept = storyChapters(chapters);
  const scriptLike = isScriptLike(style);
  // Repeated cues are marked over the whole compile: a speech may run across cards.
  const scriptParas = style === "script" ? scriptParasWithContd(kept) : null;
  const separator = textEl("p", "sep", meta.separator === "blank" ? "\u00a0" : "#");
  let beatNo = 0;
  return kept.map((chapter, k) => {
    // A blank name would give an empty heading and an empty link in the contents, which readers refuse.
    const lines = chapterHeadingLines(chapter.name, k + 1, meta.headingStyle).filter((l) => l.trim() !== "");
    const out: string[] = [];
    if (notice) out.push(textEl("p", "draft-note", notice));
    if (lines[0] !== undefined) out.push(textEl("h2", "chapter", lines[0]));
    if (lines[1] !== undefined) out.push(textEl("h3", "chapter-name", lines[1]));
    let first = true;
    for (const beat of chapter.beats) {
      const paras: readonly Para[] = scriptParas ? scriptParas[beatNo] : noteToParas(beat.html);
      beatNo++;
      if (paras.length === 0) continue;
      if (!first) out.push(separator);
      first = false;
      paras.forEach((p, n) => out.push(paraHtml(p, scriptLike ? (p.el ?? "s-action") : n === 0 ? "first" : null)));
    }
    if (k === kept.length - 1) out.push(textEl("p", "the-end", "THE END"));
    if (notice) out.push(textEl("p", "draft-note", notice));
    return { label: chapterLabel(lines, chapter.name, k + 1, kept.length, title), body: out.join("\n") };
  });
}
