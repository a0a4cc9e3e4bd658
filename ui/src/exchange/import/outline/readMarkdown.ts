// A MultiMarkdown outline: "#" headings make chapters and scenes, the prose
// under each heading is its text. Which levels are chapters and which scenes
// follows from where the prose sits.

import { nameFromFile, type ImportedChapter, type ReadOutline } from "./outlineModel";
import { OutlineError } from "./outlineErrors";

interface Heading {
  level: number;
  title: string;
  prose: string;
}

const HEADING = /^(#{1,6})[ \t]+(.*)$/;

export const NO_HEADINGS = "No headings found. Compile with # for chapter folders and ## for scenes.";

/** True for a name the Markdown reader takes (".md" or ".markdown", any case). */
export function isMarkdownName(fileName: string): boolean {
  return /\.(?:md|markdown)$/i.test(fileName);
}

function headingsOf(text: string): Heading[] {
  const out: Heading[] = [];
  let lines: string[] = [];
  const close = () => {
    const last = out[out.length - 1];
    if (last) last.prose = lines.join("\n").trim();
    lines = [];
  };
  for (const line of text.replace(/\r\n?/g, "\n").split("\n")) {
    const m = HEADING.exec(line);
    if (m) {
      close();
      const title = m[2]
        .replace(/[ \t]+#+[ \t]*$/, "")
        .replace(/^#+$/, "")
        .trim();
      out.push({ level: m[1].length, title, prose: "" });
    } else if (out.length) lines.push(line);
  }
  close();
  return out;
}

const chapterOf = (h: Heading): ImportedChapter => ({ title: h.title, note: h.prose, prose: h.prose, beats: [] });
const beatOf = (h: Heading) => ({ title: h.title, note: h.prose, prose: h.prose });

function withChapterLevel(headings: readonly Heading[], chapterLevel: number, sceneLevel: number): ImportedChapter[] {
  const chapters: ImportedChapter[] = [];
  for (const h of headings) {
    if (h.level === chapterLevel) chapters.push(chapterOf(h));
    else if (h.level === sceneLevel) {
      if (chapters.length === 0) chapters.push({ title: "", note: "", prose: "", beats: [] });
      chapters[chapters.length - 1].beats.push(beatOf(h));
    }
  }
  return chapters;
}

function singleLevel(headings: readonly Heading[]): ImportedChapter[] {
  const someProse = headings.some((h) => h.prose !== "");
  const someEmpty = headings.some((h) => h.prose === "");
  if (!(someProse && someEmpty)) return headings.map(chapterOf);
  const chapters: ImportedChapter[] = [];
  let open: ImportedChapter | null = null;
  for (const h of headings) {
    if (h.prose === "") {
      open = { title: h.title, note: "", prose: "", beats: [] };
      chapters.push(open);
    } else if (open) open.beats.push(beatOf(h));
    else chapters.push(chapterOf(h));
  }
  return chapters;
}

/** The chapters of a MultiMarkdown text; throws `OutlineError` when it has no heading. */
export function readMarkdown(fileName: string, text: string): ReadOutline {
  const name = nameFromFile(fileName, /\.(?:md|markdown)$/i) || "Imported Story";
  const headings = headingsOf(text);
  if (headings.length === 0) throw new OutlineError(NO_HEADINGS);
  const levels = [...new Set(headings.map((h) => h.level))].sort((a, b) => a - b);
  const withProse = headings.filter((h) => h.prose !== "").map((h) => h.level);
  const sceneLevel = withProse.length ? Math.max(...withProse) : levels[levels.length - 1];
  const above = levels.filter((l) => l < sceneLevel);
  if (above.length === 0) return { name, chapters: singleLevel(headings.filter((h) => h.level === sceneLevel)) };
  const chapterLevel = above[above.length - 1];
  return { name, chapters: withChapterLevel(headings, chapterLevel, sceneLevel) };
}
