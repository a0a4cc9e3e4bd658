// The body of a typeset book: title page, front matter, chapters and back
// matter, as HTML built from the compile model. Every text is escaped; the
// only markup is what is written here.

import {
  beatKeyOf,
  buildChapters,
  chapterHeadingLines,
  migrateMatterPages,
  noteToParas,
  type Chapter,
  type CompileMeta,
  type CompileSource,
  type MatterPage,
  type Run,
} from "../../exchange";

/** The book to set, as the caller's getBook() returns it. */
export interface BookToSet {
  source: CompileSource;
  meta: Partial<CompileMeta>;
  style: string;
  chapters?: Chapter[];
}

const ESC: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };

/** `text` safe as HTML text or a double-quoted attribute value. */
export function escapeBookText(text: string): string {
  return text.replace(/[&<>"]/g, (c) => ESC[c]);
}

/** The chapters a book prints: the given ones, or the source's chapters without research beats, empty beats and empty chapters. */
export function chaptersToPrint(book: BookToSet): Chapter[] {
  if (book.chapters) return book.chapters;
  return buildChapters(book.source)
    .map((c) => ({ name: c.name, beats: c.beats.filter((b) => !b.isResearch && b.words > 0) }))
    .filter((c) => c.beats.length > 0);
}

/** A run as HTML: its escaped text in u, then em, then strong as its flags ask. */
export function runHtml(run: Run): string {
  let html = escapeBookText(run.text);
  if (run.u) html = `<u>${html}</u>`;
  if (run.i) html = `<em>${html}</em>`;
  if (run.b) html = `<strong>${html}</strong>`;
  return html;
}

function runsHtml(runs: readonly Run[]): string {
  return runs.map(runHtml).join("");
}

function matterSection(page: MatterPage): string {
  const classes = ["matter", `mp-${page.align}`];
  if (page.vertical === "middle") classes.push("mp-middle");
  if (page.size !== "normal") classes.push(`mp-${page.size}`);
  const paras = noteToParas(page.html).map((p) => `<p>${runsHtml(p.runs)}</p>`);
  return `<section class="${classes.join(" ")}">${paras.join("")}</section>`;
}

/** The body of the book: title page, front matter, chapters, back matter, one per line. */
export function bookBody(book: BookToSet, title: string): string {
  const meta = book.meta;
  const author = typeof meta.author === "string" ? meta.author.trim() : "";
  const out: string[] = [];
  const shownTitle = title.trim() === "" ? "Untitled" : title;
  out.push(
    `<section class="title-page"><h1>${escapeBookText(shownTitle)}</h1>${author ? `<p class="by">${escapeBookText(author)}</p>` : ""}</section>`,
  );
  const pages = migrateMatterPages(meta);
  for (const p of pages) if (p.kind === "front") out.push(matterSection(p));
  const separator = meta.separator === "hash" || meta.separator === undefined ? "#" : "\u00a0";
  const headingStyle = meta.headingStyle ?? "number";
  chaptersToPrint(book).forEach((chapter, k) => {
    const parts: string[] = [];
    const lines = chapterHeadingLines(chapter.name, k + 1, headingStyle);
    if (lines[0] !== undefined) parts.push(`<h2 class="ch-num">${escapeBookText(lines[0])}</h2>`);
    if (lines[1] !== undefined) parts.push(`<h3 class="ch-name">${escapeBookText(lines[1])}</h3>`);
    let firstBeat = true;
    for (const beat of chapter.beats) {
      const paras = noteToParas(beat.html);
      if (paras.length === 0) continue;
      if (!firstBeat) parts.push(`<p class="sep">${separator}</p>`);
      firstBeat = false;
      const key = escapeBookText(beatKeyOf(beat));
      paras.forEach((p, n) => parts.push(`<p data-beat="${key}"${n === 0 ? ' class="first"' : ""}>${runsHtml(p.runs)}</p>`));
    }
    out.push(`<section class="chapter${k === 0 ? " first" : ""}">${parts.join("")}</section>`);
  });
  for (const p of pages) if (p.kind === "back") out.push(matterSection(p));
  return out.join("\n");
}
