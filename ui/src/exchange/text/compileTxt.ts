// The compiled manuscript as plain text. Prose reads as a typed manuscript
// (title, headings, "#" between scenes, "THE END"); a screenplay or play is
// laid out on a 60-column page, ten columns to the inch, each element at its
// indent, so the text lines up in any fixed-width editor.

import { cols, geomFor, isScriptLike, TEXT_WIDTH_IN, textIndents, type ScriptEl } from "../../writer/model";
import { chapterHeadingLines } from "../compile/chapterHeadings";
import { migrateMatterPages, type MatterPage } from "../compile/compileMeta";
import { noticeLine, scriptParasWithContd, type CompileInput } from "../compile/compileInput";
import type { Chapter } from "../compile/compileOrder";
import { noteToParas, paraText, type Para } from "../compile/noteToParas";
import { breakLines } from "../compile/paginateScript";
import { storyChapters } from "../compile/storyChapters";

/** Columns of a script line. */
export const TEXT_COLUMNS = cols(TEXT_WIDTH_IN);
const MIN_WRAP = 10;

function contactLines(contact: string): string[] {
  return contact
    .split(/\r\n?|\n/)
    .map((l) => l.trim())
    .filter((l) => l !== "");
}

/** The lines of one script paragraph of element `el` in `style`: its blank lines before, then its text wrapped and placed. */
export function scriptTextLines(text: string, el: ScriptEl | null, style: string): string[] {
  const g = geomFor(style)[el ?? "s-action"];
  const ind = textIndents(g);
  const left = cols(ind.left);
  const width = Math.max(MIN_WRAP, TEXT_COLUMNS - left - cols(ind.right));
  const out: string[] = Array.from({ length: g.blankBefore }, () => "");
  for (const line of breakLines(text, width, g.caps)) {
    const free = Math.max(0, width - line.length);
    const pad = g.rightAlign ? free : g.center ? Math.floor(free / 2) : 0;
    out.push(" ".repeat(left + pad) + line);
  }
  return out;
}

function scriptText(input: CompileInput, style: string, chapters: readonly Chapter[]): string {
  const author = input.meta.author.trim();
  const lines: string[] = [];
  if (input.watermark) lines.push(noticeLine(input.watermark).toUpperCase(), "");
  lines.push(input.title.toUpperCase(), "", "written by", "");
  if (author) lines.push(author, "");
  lines.push(...contactLines(input.meta.contact), "", "");
  const perBeat: readonly (readonly Para[])[] =
    style === "script" ? scriptParasWithContd(chapters) : chapters.flatMap((c) => c.beats.map((b) => noteToParas(b.html)));
  for (const paras of perBeat) for (const p of paras) lines.push(...scriptTextLines(paraText(p), p.el, style));
  return `${lines.join("\n")}\n`;
}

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
  return isScriptLike(style) ? scriptText(input, style, chapters) : proseText(input, chapters);
}
