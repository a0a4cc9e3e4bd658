// A screenplay or stage play as script pages. The lines are broken into pages
// before any HTML exists, so the document needs no pagination engine: each
// page is a box of fixed-height lines in the script font, drawn where the
// page box puts it. The page class names match the book's, so the paged
// preview shows, clicks and finds places in both alike; the print variant
// names a fixed layout for the print runtime and runs no inline script.

import {
  beatKeyOf,
  LINES_PER_IN,
  noteToParas,
  paginateScript,
  paraText,
  scriptPageBox,
  storyChapters,
  type Chapter,
  type PageLine,
  type ScriptLine,
  type ScriptPage,
  type ScriptPageBox,
} from "../../exchange";
import { geomFor, PAGE, SCRIPT_FONT_PT, SCRIPT_TRACKING_PT, type ScriptEl } from "../../writer/model";
import { printRuntimeTags } from "../model/printRuntimeTags";
import { escapeBookText } from "./bookBody";
import { embedBookFont, type FontEnv } from "./bookFonts";

/** The family script pages are set in, before it is resolved against the shipped faces. */
export const SCRIPT_FONT_FAMILY = "var(--font-courier-prime), 'Courier New', Courier, monospace";

/** What a printed script puts on its title page. */
export interface ScriptTitlePage {
  title: string;
  author: string;
  contact: string;
}

/** The script lines of the chapters: every paragraph of every beat that is not research, in order, keyed by its beat. */
export function scriptLinesOf(chapters: readonly Chapter[]): ScriptLine[] {
  return storyChapters(chapters).flatMap((c) =>
    c.beats.flatMap((b) => {
      const key = beatKeyOf(b);
      return noteToParas(b.html).map((p) => ({ el: p.el, text: paraText(p), key }));
    }),
  );
}

/** The pages of the chapters in a writing style. */
export function scriptPagesOf(chapters: readonly Chapter[], style: string): ScriptPage[] {
  return paginateScript(scriptLinesOf(chapters), style);
}

/** Everything a script page document is made from. */
export interface ScriptDocumentInput {
  pages: readonly ScriptPage[];
  style: string;
  /** "letter" or "a4"; anything else is US Letter. */
  paper: string | null | undefined;
  title?: string;
  /** The print variant, with its title page when one is wanted; absent for the preview. */
  print?: { titlePage?: ScriptTitlePage | null };
  fontEnv?: FontEnv;
}

const EL_CLASSES: readonly ScriptEl[] = ["s-slug", "s-action", "s-char", "s-paren", "s-dial", "s-trans"];

function inches(x: number): string {
  return `${Math.round(x * 10000) / 10000}in`;
}

function cssSafe(text: string): string {
  return text.replace(/<\/(style)/gi, "<\\/$1");
}

function elementRules(style: string): string[] {
  const geom = geomFor(style);
  return EL_CLASSES.map((el) => {
    const g = geom[el];
    const rule = [`margin-left: ${inches(g.left - PAGE.left)}`, `width: ${inches(PAGE.widthIn - g.left - g.right)}`];
    if (g.rightAlign) rule.push("text-align: right");
    if (g.center) rule.push("text-align: center");
    if (g.italic) rule.push("font-style: italic");
    return `.l.${el} { ${rule.join("; ")}; }`;
  });
}

function lineHtml(line: PageLine): string {
  if (line.text === "" && !line.autoContd) return '<div class="l"></div>';
  const classes = ["l", line.el];
  if (line.autoContd) classes.push("auto-contd");
  let attrs = "";
  if (line.key !== undefined) {
    attrs += ` data-beat="${escapeBookText(line.key)}"`;
    if (line.more || line.contd) attrs += ' data-x=""';
  }
  return `<div class="${classes.join(" ")}"${attrs}>${escapeBookText(line.text)}</div>`;
}

function pageHtml(page: ScriptPage, box: ScriptPageBox, step: number): string {
  const continued = page.lines[0]?.contd === true;
  const top = continued ? box.top - step : box.top;
  const num = page.number > 1 ? `<div class="num">${page.number}.</div>` : "";
  return `<div class="pagedjs_page">${num}<div class="body" style="top: ${inches(top)}">${page.lines.map(lineHtml).join("")}</div></div>`;
}

function titlePageHtml(t: ScriptTitlePage): string {
  const lines = [escapeBookText(t.title.trim().toUpperCase()), "", "written by", ""];
  if (t.author.trim() !== "") lines.push(escapeBookText(t.author.trim()));
  const main = lines.map((l) => `<div class="tl">${l}</div>`).join("");
  const contactLines = t.contact.trim() === "" ? [] : t.contact.replace(/\r\n?/g, "\n").split("\n");
  const contact = contactLines.length
    ? `<div class="contact">${contactLines.map((l) => `<div class="tl">${l.trim() === "" ? "&nbsp;" : escapeBookText(l)}</div>`).join("")}</div>`
    : "";
  return `<div class="pagedjs_page title-page"><div class="title-main">${main}</div>${contact}</div>`;
}

/** The number of pages a printed script reports: its pages, and one more for a title page. */
export function printedScriptPages(pages: number, titlePage: boolean): number {
  return pages + (titlePage ? 1 : 0);
}

/** The HTML document of a script's pages; the same input always gives the same text. */
export function scriptDocument(input: ScriptDocumentInput): string {
  const box = scriptPageBox(input.paper);
  const step = 1 / LINES_PER_IN;
  const font = embedBookFont(SCRIPT_FONT_FAMILY, input.fontEnv);
  const family = cssSafe(font.family);
  const print = input.print;
  const titlePage = print?.titlePage ?? null;
  const w = Math.round(96 * box.widthIn);
  const h = Math.round(96 * box.heightIn);
  const textWidth = box.widthIn - box.left - box.right;

  const css = [
    cssSafe(font.faceCss),
    ":root { --qm-page-bg: #fff; --qm-ink: #111; --qm-page-shadow: 0 1px 6px rgba(0, 0, 0, 0.18); }",
    "html, body { margin: 0; }",
    `body { font-family: ${family}; font-size: ${SCRIPT_FONT_PT}pt; line-height: ${inches(step)}; letter-spacing: ${SCRIPT_TRACKING_PT}pt; color: var(--qm-ink);${print ? " background: #fff;" : " padding: 24px 0 48px;"} }`,
    ".pagedjs_page { position: relative; overflow: hidden; box-sizing: border-box; }",
    `.pagedjs_page .body { position: absolute; left: ${inches(box.left)}; width: ${inches(textWidth)}; }`,
    `.l { height: ${inches(step)}; white-space: pre; }`,
    '.l.auto-contd::after { content: " (CONT\'D)"; }',
    `.num { position: absolute; top: 0.5in; right: ${inches(box.right)}; height: ${inches(step)}; }`,
    ...elementRules(input.style),
  ];
  if (print) {
    css.push(
      `@page { size: ${inches(box.widthIn)} ${inches(box.heightIn)}; margin: 0; }`,
      // A hair under the paper: at whole screen pixels a full-height page ran over onto a blank sheet.
      `.pagedjs_page { width: ${inches(box.widthIn)}; height: ${inches(box.heightIn - 0.01)}; break-after: page; }`,
      ".pagedjs_page:last-child { break-after: auto; }",
      `.title-main { position: absolute; top: 3.5in; left: ${inches(box.left)}; width: ${inches(textWidth)}; text-align: center; }`,
      `.contact { position: absolute; left: ${inches(box.left)}; bottom: ${inches(box.bottom)}; }`,
      `.tl { min-height: ${inches(step)}; }`,
    );
  } else {
    css.push(
      `.pagedjs_page { width: ${w}px; height: ${h}px; background: var(--qm-page-bg); box-shadow: var(--qm-page-shadow); }`,
      `body .pagedjs_pages { display: grid; grid-template-columns: ${w}px; row-gap: 28px; width: max-content; margin: 0 auto; transform-origin: top left; }`,
      "[data-beat] { cursor: pointer; }",
    );
  }
  const pages = [...(titlePage ? [titlePageHtml(titlePage)] : []), ...input.pages.map((p) => pageHtml(p, box, step))];
  const scripts = print ? printRuntimeTags({ layout: "fixed", pages: printedScriptPages(input.pages.length, titlePage !== null) }) : "";
  return [
    "<!doctype html>",
    // The preview's script reads the fixed layout from here and waits for the fonts instead of an engine.
    '<html lang="en-GB" data-view="single" data-layout="fixed">',
    "<head>",
    '<meta charset="UTF-8">',
    `<title>${escapeBookText(input.title?.trim() || "Script")}</title>`,
    `<style>\n${css.filter(Boolean).join("\n")}\n</style>`,
    scripts,
    "</head>",
    "<body>",
    `<div class="pagedjs_pages">${pages.join("\n")}</div>`,
    "</body>",
    "</html>",
  ]
    .filter((l) => l !== "")
    .join("\n");
}

/** Where a page after the first begins, as the editor finds it again in its beat's counted text. */
export interface ScriptPageStart {
  key: string;
  offset: number;
  snippet: string;
  /** The page before ends inside a speech that goes on. */
  more: boolean;
  /** This page begins inside a continued speech. */
  contd: boolean;
}

/** Text as the editor counts it: white space as one space, no leading or trailing space, lower case. */
function countedForm(text: string): string {
  return text
    .replace(/\u200B|\u200C|\u200D|\uFEFF/g, "")
    .replace(/\s+/g, " ")
    .trim()
    .toLowerCase();
}

/**
 * The start of every page after the first: the beat its first line of text
 * belongs to, the offset of that line in the beat's counted text and the 24
 * counted characters from there, and whether a speech runs over the break.
 */
export function scriptPageStarts(pages: readonly ScriptPage[]): ScriptPageStart[] {
  const counted = (l: PageLine): l is PageLine & { key: string } => l.key !== undefined && !l.more && !l.contd && l.text !== "";
  // Each beat's lines in page order, and how many of them came before the page being looked at.
  const lines = new Map<string, string[]>();
  for (const page of pages) for (const l of page.lines) if (counted(l)) lines.set(l.key, [...(lines.get(l.key) ?? []), l.text]);
  const seen = new Map<string, number>();
  const starts: ScriptPageStart[] = [];
  pages.forEach((page, k) => {
    const first = page.lines.find(counted);
    if (k > 0 && first) {
      const all = lines.get(first.key) ?? [];
      const head = countedForm(all.slice(0, seen.get(first.key) ?? 0).join(" "));
      const prev = pages[k - 1].lines;
      starts.push({
        key: first.key,
        offset: head === "" ? 0 : head.length + 1,
        snippet: Array.from(countedForm(all.slice(seen.get(first.key) ?? 0).join(" ")))
          .slice(0, 24)
          .join(""),
        more: prev[prev.length - 1]?.more === true,
        contd: page.lines[0]?.contd === true,
      });
    }
    for (const l of page.lines) if (counted(l)) seen.set(l.key, (seen.get(l.key) ?? 0) + 1);
  });
  return starts;
}

/** The page size a script prints at: the script paper, with no bleed. */
export function scriptPrintSize(paper: string | null | undefined): { widthIn: number; heightIn: number } {
  const box = scriptPageBox(paper);
  return { widthIn: box.widthIn, heightIn: box.heightIn };
}
