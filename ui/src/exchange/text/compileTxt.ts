// The compiled manuscript as plain text. Prose reads as a typed manuscript
// (title, headings, "#" between scenes, "THE END"); a screenplay or play is
// laid out on a 60-column page, ten columns to the inch, each element at its
// indent, so the text lines up in any fixed-width editor.

import { isScriptLike } from "../../writer/model";
import { compileScriptTxt } from "../scripts";
import { chapterHeadingLines } from "../compile/chapterHeadings";
import { migrateMatterPages, type MatterPage } from "../compile/compileMeta";
import { noticeLine, type CompileInput } from "../compile/compileInput";
import type { Chapter } from "../compile/compileOrder";
import { noteToParas, paraText } from "../compile/noteToParas";
import { storyChapters } from "../compile/storyChapters";

function pageTexts(page: MatterPage): string[] {
  return noteToParas(page.html).map(paraText);
}

function proseText(input: CompileInput, chapters: readonly Chapter[]): string {
  const meta = input.meta;
  const author = meta.author.trim();
  const pages = migrateMatterPages(meta);
  const lines: string[] = [];
  if (input.watermark) lines.push(noticeLine(input.watermark).toUpperCase(), "");
  lines.push(input.title.toUpperCase());
  if (author) lines.push(`by ${author}`);
  lines.push("");
  for (const page of pages) if (page.kind === "front") lines.push(...pageTexts(page), "");
  const separator = meta.separator === "blank" ? "" : "#";
  chapters.forEach((chapter, k) => {
    const headings = chapterHeadingLines(chapter.name, k + 1, meta.headingStyle);
    if (headings.length > 0) lines.push("", ...headings, "");
    let first = true;
    for (const beat of chapter.beats) {
      const paras = noteToParas(beat.html);
      if (paras.length === 0) continue;
      if (!first) lines.push("", separator, "");
      first = false;
      for (const p of paras) lines.push(paraText(p));
    }
  });
  lines.push("", "THE END");
  for (const page of pages) if (page.kind === "back") lines.push("", ...pageTexts(page));
  return lines.join("\n");
}

/** Writes the compile input as plain text: research beats left out, scripts laid out on 60 columns. */
export function compileTxt(input: CompileInput): string {
  const style = input.writingStyle ?? "book";
  const chapters = storyChapters(input.chapters);
  return isScriptLike(style) ? compileScriptTxt(input) : proseText(input, chapters);
}
