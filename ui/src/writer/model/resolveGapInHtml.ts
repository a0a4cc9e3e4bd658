// Gaps are placeholders a writer types while drafting ("[…]", optionally
// labelled with what is missing) and fills later from anywhere: the Beat
// Writer, the gap list, compile review. Each helper takes a note and gives
// back the new note, so callers never hold a live editor to change one.

import { parseNoteFragment } from "./parseNoteFragment";
import { readTagAttributes, START_TAG_SOURCE } from "./readTagAttributes";

/** The class of a gap span. */
export const GAP_CLASS = "bw-gap";
/** The attribute holding a gap's id. */
export const GAP_ATTR = "data-gap-id";
/** The optional attribute naming what is missing. */
export const GAP_LABEL_ATTR = "data-gap-label";
/** The attribute ("1") of a filled gap. */
export const GAP_FILLED_ATTR = "data-gap-filled";
/** The extra class of a filled gap. */
export const GAP_FILLED_CLASS = "bw-gap-filled";
/** What an open gap shows. */
export const GAP_GLYPH = "[…]";

/** How open gaps leave a note for export. */
export type GapExportMode = "marker" | "label" | "omit";

const ZERO_WIDTH = /\u200B|\u200C|\u200D|\uFEFF/g;
const ZERO_WIDTH_SPACE = /\u200B/g;
const WORD_CHAR = /[\p{L}\p{N}]/u;

function randomBase36(count: number): string {
  let out = "";
  while (out.length < count) out += Math.random().toString(36).slice(2);
  return out.slice(0, count);
}

/** A new gap id: "gap-", the time in milliseconds in base 36, "-" and 5 base-36 characters. */
export function mintGapId(now: number = Date.now()): string {
  return `gap-${now.toString(36)}-${randomBase36(5)}`;
}

/** True when `el` is a filled gap. */
export function isFilledGap(el: Element): boolean {
  return el.getAttribute(GAP_FILLED_ATTR) === "1";
}

/** An open gap element of `doc`, with the id and an optional label; the caller adds the zero-width space after it. */
export function createGapEl(doc: Document, gapId: string, label?: string | null): HTMLSpanElement {
  const el = doc.createElement("span");
  el.className = GAP_CLASS;
  el.setAttribute(GAP_ATTR, gapId);
  el.setAttribute("contenteditable", "false");
  if (label && label.trim()) el.setAttribute(GAP_LABEL_ATTR, label.trim());
  el.textContent = GAP_GLYPH;
  return el;
}

function filledTitle(label: string | null): string {
  return label ? `Filled gap: ${label}` : "Filled gap";
}

function lastChar(text: string): string {
  const chars = [...text];
  return chars[chars.length - 1] ?? "";
}

/** Fills a gap element with `words`, tidying the zero-width spaces and spacing of the text on either side. */
export function fillGapEl(el: Element, words: string): void {
  el.setAttribute(GAP_FILLED_ATTR, "1");
  el.classList.add(GAP_FILLED_CLASS);
  el.removeAttribute("contenteditable");
  el.setAttribute("title", filledTitle(el.getAttribute(GAP_LABEL_ATTR)));
  el.textContent = words;
  const before = el.previousSibling;
  const after = el.nextSibling;
  const TEXT = 3;
  if (after && after.nodeType === TEXT) {
    after.nodeValue = (after.nodeValue ?? "").replace(ZERO_WIDTH_SPACE, "");
    const first = [...(after.nodeValue ?? "")][0] ?? "";
    if (WORD_CHAR.test(lastChar(words)) && WORD_CHAR.test(first)) after.nodeValue = ` ${after.nodeValue}`;
  }
  if (before && before.nodeType === TEXT) {
    before.nodeValue = (before.nodeValue ?? "").replace(ZERO_WIDTH_SPACE, "");
    const first = [...words][0] ?? "";
    if (WORD_CHAR.test(lastChar(before.nodeValue ?? "")) && WORD_CHAR.test(first)) before.nodeValue = `${before.nodeValue} `;
  }
}

/** Turns a filled gap element back into an open one. */
export function unfillGapEl(el: Element): void {
  el.removeAttribute(GAP_FILLED_ATTR);
  el.classList.remove(GAP_FILLED_CLASS);
  el.removeAttribute("title");
  el.setAttribute("contenteditable", "false");
  el.textContent = GAP_GLYPH;
}

function gapsOf(body: HTMLElement): Element[] {
  return [...body.querySelectorAll(`span.${GAP_CLASS}`)];
}

/** Fills every open gap with that id (or, with a label, every open gap with that label) by `words`. */
export function resolveGapInHtml(html: string, gapId: string, words: string, label?: string | null): { html: string; count: number } {
  const body = parseNoteFragment(html);
  if (!body) return { html, count: 0 };
  let count = 0;
  for (const el of gapsOf(body)) {
    if (isFilledGap(el)) continue;
    const byId = el.getAttribute(GAP_ATTR) === gapId;
    const byLabel = !!label && el.getAttribute(GAP_LABEL_ATTR) === label;
    if (!byId && !byLabel) continue;
    fillGapEl(el, words);
    count++;
  }
  return count ? { html: body.innerHTML, count } : { html, count };
}

/** Opens every filled gap with that id again. */
export function unfillGapInHtml(html: string, gapId: string): { html: string; count: number } {
  const body = parseNoteFragment(html);
  if (!body) return { html, count: 0 };
  let count = 0;
  for (const el of gapsOf(body)) {
    if (el.getAttribute(GAP_ATTR) !== gapId || !isFilledGap(el)) continue;
    unfillGapEl(el);
    count++;
  }
  return count ? { html: body.innerHTML, count } : { html, count };
}

/** Removes the gaps with that id: a filled one leaves its words as plain text, an open one (and the zero-width space after it) goes. */
export function removeGapFromHtml(html: string, gapId: string): { html: string; removed: boolean } {
  const body = parseNoteFragment(html);
  if (!body) return { html, removed: false };
  let removed = false;
  for (const el of gapsOf(body)) {
    if (el.getAttribute(GAP_ATTR) !== gapId) continue;
    if (isFilledGap(el)) {
      el.replaceWith(body.ownerDocument.createTextNode(el.textContent ?? ""));
    } else {
      const after = el.nextSibling;
      if (after && after.nodeType === 3 && after.nodeValue?.startsWith("\u200B")) after.nodeValue = after.nodeValue.slice(1);
      el.remove();
    }
    removed = true;
  }
  if (removed) body.normalize();
  return removed ? { html: body.innerHTML, removed } : { html, removed };
}

/** Sets the label of the first gap with that id (an empty label removes it); count is 0 or 1. */
export function setGapLabelInHtml(html: string, gapId: string, label: string): { html: string; count: number } {
  const body = parseNoteFragment(html);
  if (!body) return { html, count: 0 };
  const el = gapsOf(body).find((g) => g.getAttribute(GAP_ATTR) === gapId);
  if (!el) return { html, count: 0 };
  const trimmed = label.trim();
  if (trimmed) el.setAttribute(GAP_LABEL_ATTR, trimmed);
  else el.removeAttribute(GAP_LABEL_ATTR);
  // A filled gap names its label in its title; keep the two in step.
  if (isFilledGap(el)) el.setAttribute("title", filledTitle(trimmed || null));
  return { html: body.innerHTML, count: 1 };
}

/** The number of gaps that have an id and are not filled; read from the text, so it works without a parser. */
export function countOpenGapsInHtml(html: string | null | undefined): number {
  if (!html || !html.includes(GAP_CLASS)) return 0;
  let count = 0;
  for (const m of html.matchAll(new RegExp(START_TAG_SOURCE, "g"))) {
    if (m[1].toLowerCase() !== "span") continue;
    const attrs = readTagAttributes(m[2]);
    const get = (name: string) => attrs.find((a) => a.name === name)?.value;
    const classes = (get("class") ?? "").split(/\s+/);
    if (!classes.includes(GAP_CLASS) || !get(GAP_ATTR) || get(GAP_FILLED_ATTR) === "1") continue;
    count++;
  }
  return count;
}

/** The words of the filled gap with that id, or null. */
export function gapFilledTextFromHtml(html: string, gapId: string): string | null {
  const body = parseNoteFragment(html);
  if (!body) return null;
  const el = gapsOf(body).find((g) => g.getAttribute(GAP_ATTR) === gapId && isFilledGap(g));
  return el ? (el.textContent ?? "") : null;
}

const BLOCKS = new Set(["P", "DIV", "H1", "H2", "H3", "H4", "H5", "H6", "LI", "BLOCKQUOTE", "BR", "HR", "UL", "OL"]);

/** The words around the gap with that id: the last `n` before it and the first `n`+1 pieces after it. */
export function gapContextFromHtml(html: string, gapId: string, n = 8): { before: string; after: string } {
  const body = parseNoteFragment(html);
  const gap = body ? gapsOf(body).find((g) => g.getAttribute(GAP_ATTR) === gapId) : undefined;
  if (!body || !gap) return { before: "", after: "" };
  const parts: [string[], string[]] = [[], []];
  let side = 0;
  const walk = (node: Node): void => {
    if (node === gap) {
      side = 1;
      return;
    }
    if (node.nodeType === 3) {
      parts[side].push(node.nodeValue ?? "");
      return;
    }
    const block = node.nodeType === 1 && BLOCKS.has((node as Element).tagName);
    // Paragraph edges separate words even though no space is written there.
    if (block) parts[side].push(" ");
    for (const child of node.childNodes) walk(child);
    if (block) parts[side].push(" ");
  };
  for (const child of body.childNodes) walk(child);
  const words = (text: string) => text.replace(ZERO_WIDTH, "").replace(/\s+/g, " ").trim().split(" ").filter(Boolean);
  return {
    before: words(parts[0].join("")).slice(-n).join(" "),
    after: words(parts[1].join(""))
      .slice(0, n + 1)
      .join(" "),
  };
}

/** A note ready for export: filled gaps become their words, open ones the glyph, their bracketed label or nothing; zero-width characters removed. */
export function flattenGapsForExport(html: string, mode: GapExportMode = "marker"): string {
  const body = parseNoteFragment(html);
  if (!body) return html.replace(ZERO_WIDTH, "");
  const doc = body.ownerDocument;
  for (const el of gapsOf(body)) {
    if (isFilledGap(el)) {
      el.replaceWith(doc.createTextNode(el.textContent ?? ""));
      continue;
    }
    const label = el.getAttribute(GAP_LABEL_ATTR)?.trim();
    if (mode === "omit") el.remove();
    else if (mode === "label" && label) el.replaceWith(doc.createTextNode(`[${label}]`));
    else el.replaceWith(doc.createTextNode(GAP_GLYPH));
  }
  body.normalize();
  const walker = doc.createTreeWalker(body, 4 /* NodeFilter.SHOW_TEXT */);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    node.nodeValue = (node.nodeValue ?? "").replace(ZERO_WIDTH, "");
  }
  return body.innerHTML;
}
