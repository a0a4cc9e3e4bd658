// A paste from a web page or a word processor brings its own fonts, colours,
// classes and scripts. Only emphasis, alignment and readable text survive,
// and the result is then cut to the note allow-list like any other prose.

import { NoteComments, purifyNoteMarkup, splitStyleDeclarations } from "./sanitizeNoteHtml";
import { parseNoteFragment } from "./parseNoteFragment";
import { escapeHtml } from "./plainTextParagraphs";

/** Elements dropped from a paste together with everything inside them. */
const DROPPED_WITH_CONTENT = ["script", "iframe", "object", "embed", "link", "style", "meta", "base"];

const URL_ATTRIBUTES = ["href", "src", "xlink:href"];
const SCRIPT_OR_DATA_URL = /^\s*(?:javascript|data|vbscript)\s*:/i;

/** Text pasted in white on a dark page is given the editor's ink instead. */
export const PASTE_INK = "#1e293b";

function channelsAbove200(r: number, g: number, b: number): boolean {
  return r > 200 && g > 200 && b > 200;
}

/** True for an rgb/rgba or 3- or 6-digit hexadecimal colour whose three channels are all above 200. */
export function isNearWhite(color: string): boolean {
  const c = color.trim().toLowerCase();
  const rgb =
    /^rgba?\(\s*(\d{1,3}(?:\.\d+)?)\s*[,\s]\s*(\d{1,3}(?:\.\d+)?)\s*[,\s]\s*(\d{1,3}(?:\.\d+)?)\s*(?:[,/]\s*[\d.]+%?\s*)?\)$/.exec(c);
  if (rgb) return channelsAbove200(Number(rgb[1]), Number(rgb[2]), Number(rgb[3]));
  const hex = /^#([0-9a-f]{3}|[0-9a-f]{6})$/.exec(c);
  if (!hex) return false;
  const h = hex[1].length === 3 ? [...hex[1]].map((d) => d + d).join("") : hex[1];
  return channelsAbove200(parseInt(h.slice(0, 2), 16), parseInt(h.slice(2, 4), 16), parseInt(h.slice(4, 6), 16));
}

function isBoldWeight(value: string): boolean {
  const v = value.trim().toLowerCase();
  return v === "bold" || (/^\d+$/.test(v) && Number(v) >= 600);
}

/** The part of a pasted inline style that is kept: bold, italic, underline, centre/right/justify and near-white text made readable. */
export function pastedStyle(style: string): string {
  let bold = false;
  let italic = false;
  let underline = false;
  let align = "";
  let ink = false;
  for (const declaration of splitStyleDeclarations(style)) {
    const colon = declaration.indexOf(":");
    if (colon <= 0) continue;
    const property = declaration.slice(0, colon).trim().toLowerCase();
    const value = declaration
      .slice(colon + 1)
      .replace(/!important/i, "")
      .trim();
    const lower = value.toLowerCase();
    if (property === "font-weight") bold = isBoldWeight(value);
    else if (property === "font-style") italic = lower === "italic";
    else if (property === "text-decoration" || property === "text-decoration-line") underline = lower.includes("underline");
    else if (property === "text-align") align = ["center", "right", "justify"].includes(lower) ? lower : "";
    else if (property === "color") ink = isNearWhite(value);
  }
  const kept: string[] = [];
  if (bold) kept.push("font-weight: bold");
  if (italic) kept.push("font-style: italic");
  if (underline) kept.push("text-decoration: underline");
  if (align) kept.push(`text-align: ${align}`);
  if (ink) kept.push(`color: ${PASTE_INK}`);
  return kept.join("; ");
}

function cleanElement(el: Element): void {
  for (const attr of [...el.attributes]) {
    const name = attr.name.toLowerCase();
    if (name.startsWith("on") || name === "class") el.removeAttribute(attr.name);
    else if (URL_ATTRIBUTES.includes(name) && SCRIPT_OR_DATA_URL.test(attr.value)) el.removeAttribute(attr.name);
  }
  const style = el.getAttribute("style");
  if (style !== null) {
    const kept = pastedStyle(style);
    if (kept) el.setAttribute("style", kept);
    else el.removeAttribute("style");
  }
}

/** Clipboard HTML made fit to insert at the caret: scripts, frames and styling removed, then cut to the note allow-list. */
export function cleanPastedHtml(html: string): string {
  const body = parseNoteFragment(html);
  if (!body) return escapeHtml(html.replace(/<[^>]*>?/g, ""));
  for (const el of [...body.querySelectorAll(DROPPED_WITH_CONTENT.join(","))]) el.remove();
  for (const el of body.querySelectorAll("*")) cleanElement(el);
  return purifyNoteMarkup(body.innerHTML, NoteComments.Drop);
}
