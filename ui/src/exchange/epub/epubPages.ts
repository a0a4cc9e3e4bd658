// The content documents of the book as XHTML: the frame every page shares,
// the cover, notice, title and matter pages, the chapters and the contents.
// Every text goes through `escapeXml`; nothing from a note is copied as markup.

import type { MatterPage } from "../compile/compileMeta";
import type { Para, Run } from "../compile/noteToParas";
import { escapeXml } from "../docx/xmlText";

const XHTML_NS = "http://www.w3.org/1999/xhtml";
const OPS_NS = "http://www.idpf.org/2007/ops";

/** A whole XHTML content document: `body` is markup already escaped. */
export function xhtmlDocument(title: string, body: string, opts: { bodyClass?: string; epubNs?: boolean } = {}): string {
  const ns = opts.epubNs ? ` xmlns:epub="${OPS_NS}"` : "";
  const cls = opts.bodyClass ? ` class="${opts.bodyClass}"` : "";
  return (
    '<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE html>\n' +
    `<html xmlns="${XHTML_NS}"${ns} xml:lang="en" lang="en">\n` +
    `<head><meta charset="utf-8"/><title>${escapeXml(title)}</title><link rel="stylesheet" type="text/css" href="style.css"/></head>\n` +
    `<body${cls}>\n${body}\n</body>\n</html>\n`
  );
}

/** A run as markup: underline inside italics inside bold. */
export function runHtml(run: Run): string {
  let out = escapeXml(run.text);
  if (out === "") return "";
  if (run.u) out = `<span style="text-decoration: underline">${out}</span>`;
  if (run.i) out = `<em>${out}</em>`;
  if (run.b) out = `<strong>${out}</strong>`;
  return out;
}

/** A paragraph as a p, with a class when it has one. */
export function paraHtml(para: Para, cls: string | null): string {
  return `<p${cls ? ` class="${cls}"` : ""}>${para.runs.map(runHtml).join("")}</p>`;
}

/** An element of class `cls` holding `text`. */
export function textEl(tag: "p" | "h2" | "h3", cls: string, text: string): string {
  return `<${tag} class="${cls}">${escapeXml(text)}</${tag}>`;
}

/** The cover page: the picture, its alt text the title. */
export function coverBody(title: string, src: string): string {
  return `<div class="cover"><img src="${src}" alt="${escapeXml(title)}"/></div>`;
}

/** The notice page: "DRAFT" in bold when marking as draft, then the notice line. */
export function noticeBody(notice: string, draft: boolean): string {
  const mark = draft ? "<p><strong>DRAFT</strong></p>" : "";
  return `<div class="mp mp-center mp-middle">${mark}<p>${escapeXml(notice)}</p></div>`;
}

/** The title page: the title in upper case and "by " and the author when there is one. */
export function titleBody(title: string, author: string): string {
  const by = author ? `<p>by ${escapeXml(author)}</p>` : "";
  return `<div class="title-page"><h1>${escapeXml(title.toUpperCase())}</h1>${by}</div>`;
}

/** A designed matter page: its paragraphs in a div placed and sized as the page says. */
export function matterBody(page: MatterPage, paras: readonly Para[]): string {
  const cls = ["mp"];
  if (page.align === "center") cls.push("mp-center");
  if (page.vertical === "middle") cls.push("mp-middle");
  if (page.size === "small") cls.push("mp-small");
  if (page.size === "large") cls.push("mp-large");
  return `<div class="${cls.join(" ")}">${paras.map((p) => paraHtml(p, null)).join("")}</div>`;
}

/** One entry of the contents. */
export interface NavEntry {
  href: string;
  label: string;
}

/** The navigation document: "Contents" and an ordered list of links. */
export function navDocument(entries: readonly NavEntry[]): string {
  const items = entries.map((e) => `<li><a href="${escapeXml(e.href)}">${escapeXml(e.label)}</a></li>`).join("\n");
  const body = `<nav epub:type="toc" id="toc"><h1>Contents</h1><ol>\n${items}\n</ol></nav>`;
  return xhtmlDocument("Contents", body, { epubNs: true });
}
