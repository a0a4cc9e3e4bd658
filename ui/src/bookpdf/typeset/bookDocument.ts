// The typeset book as one self-contained HTML document, styled with CSS paged
// media and paginated by the pagination engine: the screen variant for the
// paged preview, and the print variant that the window "book-pdf" lays out
// and prints at the trim size. The document runs no inline script: the print
// variant names its layout in a data block and loads the app's print runtime
// and the engine; the preview's own scripts are handed in by the preview.

import { PAGED_ENGINE_SRC, printRuntimeTags } from "../model/printRuntimeTags";
import { escapeBookText } from "./bookBody";
import { lineHeightOf, marginInches, trimOf, trimPageSize } from "./bookMeasures";

/** Everything a book document is made from. */
export interface BookDocumentInput {
  /** The body from `bookBody`. */
  body: string;
  trim: string;
  style: string;
  /** The pagination engine's address. */
  pagedSrc?: string;
  /** The inside (spine-side) margin in inches. */
  insideIn: number;
  chapterStart: "right" | "left" | string;
  /** The font family text, as `embedBookFont` gives it. */
  fontFamily: string;
  bookPt: number;
  leading: string;
  /** The font-face rules that travel with the document. */
  faceCss: string;
  /** Absent for the screen variant; the print variant's bleed. */
  print?: { bleedIn: number };
  /** For the screen variant: the preview's script tags, placed before the engine. */
  previewScripts?: string;
  /** For the screen variant: no scripts at all, for a preview that places the engine and its own scripts itself. */
  withoutScripts?: boolean;
  title?: string;
}

function inches(x: number): string {
  return `${Math.round(x * 10000) / 10000}in`;
}

function cssSafe(text: string): string {
  return text.replace(/<\/(style)/gi, "<\\/$1");
}

/** The HTML document of a typeset book; the same input always gives the same text. */
export function bookDocument(input: BookDocumentInput): string {
  const t = trimOf(input.trim);
  const print = input.print;
  const bleed = print ? Math.max(0, Number.isFinite(print.bleedIn) ? print.bleedIn : 0) : 0;
  const size = print ? trimPageSize(input.trim, bleed) : null;
  const pageSize = size ? `${inches(size.widthIn)} ${inches(size.heightIn)}` : `${t.width} ${t.height}`;
  const top = print ? inches(marginInches(t.margins.top) + bleed) : t.margins.top;
  const bottom = print ? inches(marginInches(t.margins.bottom) + bleed) : t.margins.bottom;
  const outside = print ? inches(marginInches(t.margins.outside) + bleed) : t.margins.outside;
  const inside = inches(input.insideIn);
  const family = cssSafe(input.fontFamily);
  const left = input.chapterStart === "left";
  const plain = input.style === "plain";
  const pageWidthPx = Math.round(96 * t.widthIn);

  const css = [
    cssSafe(input.faceCss),
    `@page { size: ${pageSize}; margin-top: ${top}; margin-bottom: ${bottom};`,
    `  @bottom-center { content: counter(page); font-family: ${family}; font-size: 9pt; color: #666; } }`,
    `@page :left { margin-left: ${outside}; margin-right: ${inside}; }`,
    `@page :right { margin-left: ${inside}; margin-right: ${outside}; }`,
    "@page :blank { @bottom-center { content: none; } }",
    "@page matter { @bottom-center { content: none; } }",
    ":root { --qm-page-bg: #fff; --qm-ink: #111; --qm-muted: #666; --qm-heading: #555; --qm-page-shadow: 0 1px 6px rgba(0, 0, 0, 0.18); }",
    "html, body { margin: 0; }",
    `body { font-family: ${family}; font-size: ${input.bookPt}pt; line-height: ${lineHeightOf(input.leading)}; color: var(--qm-ink);${print ? "" : " padding: 24px 0 48px;"} }`,
    "section.chapter { break-before: page; }",
    "section.title-page, section.matter { break-before: page; page: matter; }",
    `section.chapter.first { break-before: ${left ? "left" : "right"}; counter-reset: page ${left ? 2 : 1}; }`,
    `.title-page { text-align: center; padding-top: ${(0.22 * t.heightIn).toFixed(2)}in; }`,
    ".title-page h1 { font-size: 22pt; font-weight: normal; letter-spacing: 0.06em; line-height: 1.25; margin: 0; }",
    ".title-page .by { font-size: 12pt; margin: 1.6em 0 0; text-align: center; }",
    ".matter p { text-indent: 0; margin: 0 0 0.5em; text-align: inherit; }",
    ".mp-center { text-align: center; }",
    ".mp-left { text-align: left; }",
    `.mp-middle { padding-top: ${(0.28 * t.heightIn).toFixed(2)}in; }`,
    ".mp-small { font-size: 0.85em; }",
    ".mp-large { font-size: 1.25em; }",
    "h2.ch-num { font-size: 10pt; font-weight: normal; letter-spacing: 0.2em; text-transform: uppercase; text-align: center; color: var(--qm-heading); margin: 8em 0 2.6em; }",
    "h3.ch-name { font-size: 15pt; font-weight: normal; text-align: center; margin: -1.9em 0 2.6em; }",
    "p { margin: 0; widows: 2; orphans: 2; -webkit-hyphens: auto; hyphens: auto; }",
    plain
      ? ".chapter p { text-align: left; margin-bottom: 0.7em; }"
      : ".chapter p { text-indent: 1.4em; text-align: justify; }\n.chapter p.first, .chapter p.sep + p { text-indent: 0; }",
    ".chapter p.sep { text-align: center; text-indent: 0; margin: 0.7em 0; }",
  ];
  if (print) {
    css.push(".pagedjs_page { background: #fff; }");
  } else {
    css.push(
      `body .pagedjs_pages { display: grid; grid-template-columns: ${pageWidthPx}px; row-gap: 28px; column-gap: 0; width: max-content; margin: 0 auto; transform-origin: top left; }`,
      `html[data-view="spread"] body .pagedjs_pages { grid-template-columns: ${pageWidthPx}px ${pageWidthPx}px; }`,
      'html[data-view="spread"] body .pagedjs_page:first-child { grid-column: 2; }',
      "body .pagedjs_page { background: var(--qm-page-bg); box-shadow: var(--qm-page-shadow); }",
      "[data-beat] { cursor: pointer; }",
    );
  }
  const scripts = print
    ? printRuntimeTags({ layout: "paged" })
    : input.withoutScripts
      ? ""
      : [input.previewScripts ?? "", `<script src="${escapeBookText(input.pagedSrc ?? PAGED_ENGINE_SRC)}"></script>`]
          .filter(Boolean)
          .join("\n");
  return [
    "<!doctype html>",
    '<html lang="en-GB" data-view="single">',
    "<head>",
    '<meta charset="UTF-8">',
    `<title>${escapeBookText(input.title ?? "Book")}</title>`,
    `<style>\n${css.filter(Boolean).join("\n")}\n</style>`,
    scripts,
    "</head>",
    "<body>",
    input.body,
    "</body>",
    "</html>",
  ].join("\n");
}
