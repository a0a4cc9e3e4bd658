// The two files the Manuscript writes itself: an outline (OPML) with every
// beat's text as its note, and the view as Markdown.

import { noteHtmlToLines } from "../../model/noteWordCount";

/** One beat as the exports read it. */
export interface ExportBeat {
  chapterName: string;
  title: string;
  /** The beat's current editor content. */
  html: string;
}

// Characters XML 1.0 cannot carry at all (controls other than tab, line feed and carriage return, lone surrogates, U+FFFE/U+FFFF).
const NOT_XML =
  /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

function xmlChars(s: string): string {
  return s.replace(/\r\n?/g, "\n").replace(NOT_XML, "");
}

/** Text for an XML element. */
export function xmlText(s: string): string {
  return xmlChars(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

/** Text for a double-quoted XML attribute: each line break as "&#10;" (a literal one would be read back as a space), tabs likewise kept. */
export function xmlAttr(s: string): string {
  return xmlText(s).replace(/"/g, "&quot;").replace(/\n/g, "&#10;").replace(/\t/g, "&#9;");
}

/** The name an export is offered under: the board name (or "document") and the extension, with characters no file name may hold replaced. */
export function exportFileName(boardName: string | null | undefined, ext: "opml" | "md"): string {
  const base = (boardName ?? "").trim() || "document";
  return `${base.replace(/[\\/:*?"<>|\u0000-\u001f\u007f]/g, "-")}.${ext}`;
}

function groupByChapter(beats: readonly ExportBeat[]): { name: string; beats: ExportBeat[] }[] {
  const out: { name: string; beats: ExportBeat[] }[] = [];
  for (const b of beats) {
    const last = out[out.length - 1];
    if (last && last.name === b.chapterName) last.beats.push(b);
    else out.push({ name: b.chapterName, beats: [b] });
  }
  return out;
}

/**
 * The OPML outline: the board name as title, one outline per chapter holding
 * one outline per beat with its title and, as `_note`, its text one line per
 * paragraph.
 */
export function manuscriptOpml(boardName: string, beats: readonly ExportBeat[]): string {
  const lines = [
    '<?xml version="1.0" encoding="UTF-8"?>',
    '<opml version="2.0">',
    "  <head>",
    `    <title>${xmlText(boardName)}</title>`,
    "  </head>",
    "  <body>",
  ];
  for (const chapter of groupByChapter(beats)) {
    lines.push(`    <outline text="${xmlAttr(chapter.name)}">`);
    for (const b of chapter.beats) {
      // One line per paragraph: the text content alone would run the last word of one paragraph into the next.
      const note = noteHtmlToLines(b.html).trim();
      lines.push(`      <outline text="${xmlAttr(b.title)}" _note="${xmlAttr(note)}"/>`);
    }
    lines.push("    </outline>");
  }
  lines.push("  </body>", "</opml>", "");
  return lines.join("\n");
}

const ENTITIES: Record<string, string> = { amp: "&", lt: "<", gt: ">", quot: '"', nbsp: " ", apos: "'", "#39": "'" };

/** A beat's HTML as Markdown: headings as "## ", bold and italics as asterisks, paragraphs apart by a blank line, other tags dropped. */
export function htmlToMarkdown(html: string): string {
  let s = html.replace(/\r\n?/g, "\n");
  s = s.replace(/<h[1-6]\b[^>]*>([\s\S]*?)<\/h[1-6]\s*>/gi, (_, inner: string) => `\n\n## ${inner.replace(/<[^>]*>/g, "").trim()}\n\n`);
  s = s.replace(/<\/?(?:b|strong)\b[^>]*>/gi, "**");
  s = s.replace(/<\/?(?:i|em)\b[^>]*>/gi, "*");
  s = s.replace(/<br\b[^>]*>/gi, "\n");
  s = s.replace(/<\/p\s*>/gi, "\n\n");
  s = s.replace(/<[^>]*>/g, "");
  s = s.replace(/&(amp|lt|gt|quot|nbsp|apos|#39);/gi, (m, name: string) => ENTITIES[name.toLowerCase()] ?? m);
  s = s.replace(/\n{3,}/g, "\n\n");
  return s.trim();
}

/** The Markdown of the view: the board as "# ", each new chapter as "## ", beat titles as "### " when shown, each beat followed by "---". */
export function manuscriptMarkdown(boardName: string, beats: readonly ExportBeat[], beatTitles: boolean): string {
  const parts = [`# ${boardName}`];
  let chapter: string | null = null;
  for (const b of beats) {
    if (b.chapterName !== chapter) {
      chapter = b.chapterName;
      parts.push(`## ${chapter}`);
    }
    if (beatTitles) parts.push(`### ${b.title}`);
    const body = htmlToMarkdown(b.html);
    if (body !== "") parts.push(body);
    parts.push("---");
  }
  return `${parts.join("\n\n")}\n`;
}
