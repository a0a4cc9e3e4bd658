// What a script editor does to its own content after each input: pasted
// fonts would break the page geometry, curly punctuation is not typewriter
// text, and a line that starts like a scene heading becomes one. The editor
// passes its root element and caret; these functions never touch the page.

import { scriptElOf, SLUG_START, type ScriptEl } from "./contdCues";
import { GAP_CLASS } from "./resolveGapInHtml";
import { stripZeroWidth } from "./plainTextParagraphs";
import { splitStyleDeclarations } from "./sanitizeNoteHtml";

const FONT_PROPERTIES = new Set(["font", "font-family", "font-size", "line-height", "letter-spacing", "word-spacing", "text-transform"]);

/** Takes pasted font styling off everything under `root`; bare spans and font elements left behind are unwrapped. */
export function stripScriptFontStyling(root: Element): void {
  for (const el of [...root.querySelectorAll("[style], font")]) {
    const style = el.getAttribute("style");
    if (style !== null) {
      const kept = splitStyleDeclarations(style).filter((d) => !FONT_PROPERTIES.has(d.slice(0, d.indexOf(":")).trim().toLowerCase()));
      if (kept.length) el.setAttribute("style", kept.join("; "));
      else el.removeAttribute("style");
    }
    if (el.tagName === "FONT") {
      el.removeAttribute("face");
      el.removeAttribute("size");
    }
    if ((el.tagName === "SPAN" || el.tagName === "FONT") && el.attributes.length === 0) el.replaceWith(...el.childNodes);
  }
}

const TYPEWRITER: Record<string, string> = { "\u201C": '"', "\u201D": '"', "\u2018": "'", "\u2019": "'", "\u2026": "...", "\u2014": "--" };
const CURLY = /[\u201C\u201D\u2018\u2019\u2026\u2014]/g;
const HAS_CURLY = /[\u201C\u201D\u2018\u2019\u2026\u2014]/;

/** `text` with curly quotes, the ellipsis character and the em dash in their typewriter forms. */
export function toTypewriterPunctuation(text: string): string {
  return text.replace(CURLY, (c) => TYPEWRITER[c]);
}

/** A caret position: a node and an offset in it. */
export interface Caret {
  node: Node;
  offset: number;
}

/** Puts every text node under `root` outside gaps into typewriter punctuation; returns the caret moved to the same place in the new text. */
export function applyTypewriterPunctuation(root: Element, caret?: Caret | null): Caret | null {
  const doc = root.ownerDocument;
  const walker = doc.createTreeWalker(root, 4 /* NodeFilter.SHOW_TEXT */);
  let moved = caret ?? null;
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.nodeValue ?? "";
    if (!HAS_CURLY.test(text)) continue;
    if (node.parentElement?.closest(`.${GAP_CLASS}`)) continue;
    node.nodeValue = toTypewriterPunctuation(text);
    if (moved && moved.node === node) moved = { node, offset: toTypewriterPunctuation(text.slice(0, moved.offset)).length };
  }
  return moved;
}

/** The class a script paragraph takes after an input: a scene heading when its text starts like one, a parenthetical when dialogue is just "(". */
export function scriptClassAfterInput(cls: ScriptEl | null, text: string): ScriptEl | null {
  const clean = stripZeroWidth(text);
  if ((cls === null || cls === "s-action") && SLUG_START.test(clean.trimStart())) return "s-slug";
  if (cls === "s-dial" && clean.trim() === "(") return "s-paren";
  return cls;
}

/** Applies `scriptClassAfterInput` to a paragraph element; true when its class changed. */
export function classifyScriptParagraph(p: Element): boolean {
  const before = scriptElOf(p);
  const after = scriptClassAfterInput(before, p.textContent ?? "");
  if (after === before) return false;
  if (before) p.classList.remove(before);
  if (after) p.classList.add(after);
  return true;
}

function isBlock(node: Node): boolean {
  return node.nodeType === 1 && /^(P|DIV|H[1-6]|UL|OL|LI|BLOCKQUOTE|HR)$/.test((node as Element).tagName);
}

/**
 * In an editor with no paragraphs yet, wraps the loose line holding the caret
 * into a scene-heading paragraph when it starts like one. Returns the new
 * paragraph, or null when nothing was wrapped.
 */
export function wrapLooseSlugLine(root: Element, caretNode: Node): HTMLElement | null {
  if (root.querySelector("p, div")) return null;
  let top: Node | null = caretNode;
  while (top && top.parentNode !== root) top = top.parentNode;
  if (!top || top.nodeName === "BR" || isBlock(top)) return null;
  const line: Node[] = [top];
  for (let n = top.previousSibling; n && n.nodeName !== "BR" && !isBlock(n); n = n.previousSibling) line.unshift(n);
  for (let n = top.nextSibling; n && n.nodeName !== "BR" && !isBlock(n); n = n.nextSibling) line.push(n);
  const text = stripZeroWidth(line.map((n) => n.textContent ?? "").join(""));
  if (!SLUG_START.test(text.trimStart())) return null;
  const p = root.ownerDocument.createElement("p");
  p.className = "s-slug";
  root.insertBefore(p, line[0]);
  for (const n of line) p.appendChild(n);
  const next = p.nextSibling;
  if (next && next.nodeName === "BR") next.remove();
  if (!p.firstChild) p.appendChild(root.ownerDocument.createElement("br"));
  return p;
}
