// What the Beat Writer does to its own editable element: find the caret's
// paragraph and the text before the caret, replace what was just typed,
// insert a gap, and read the editor's words. Edits go through the editing
// commands of the page, so the editor's own undo keeps working.

import { GAP_CLASS, mintGapId } from "../model/resolveGapInHtml";
import { escapeHtml } from "../model/plainTextParagraphs";
import { scriptElOf, type ScriptEl } from "../model/contdCues";

const BLOCK = /^(P|DIV|H[1-6]|LI|BLOCKQUOTE|PRE)$/;

/** The selection inside `root`, or null when it lies elsewhere. */
export function selectionIn(root: HTMLElement): Selection | null {
  const sel = root.ownerDocument.getSelection();
  if (!sel || sel.rangeCount === 0) return null;
  const node = sel.anchorNode;
  return node && root.contains(node) ? sel : null;
}

/** The block (paragraph, heading, list item) holding a node inside `root`, or null for loose text. */
export function blockOf(root: HTMLElement, node: Node | null): HTMLElement | null {
  let n: Node | null = node;
  while (n && n !== root) {
    if (n.nodeType === 1 && BLOCK.test((n as Element).tagName)) return n as HTMLElement;
    n = n.parentNode;
  }
  return null;
}

/** The text from the start of the caret's paragraph (or of the editor) to the start of the selection. */
export function textBeforeCaret(root: HTMLElement): string {
  const sel = selectionIn(root);
  if (!sel) return "";
  const range = sel.getRangeAt(0);
  const block = blockOf(root, range.startContainer) ?? root;
  const before = root.ownerDocument.createRange();
  before.setStart(block, 0);
  before.setEnd(range.startContainer, range.startOffset);
  return before.toString();
}

/** True when the caret sits inside a gap. */
export function caretInGap(root: HTMLElement): boolean {
  const sel = selectionIn(root);
  if (!sel) return false;
  let n: Node | null = sel.anchorNode;
  while (n && n !== root) {
    if (n.nodeType === 1 && (n as Element).classList.contains(GAP_CLASS)) return true;
    n = n.parentNode;
  }
  return false;
}

/** Replaces the `count` characters before the caret (and any selection) with `text`, as typing would. */
export function replaceBeforeCaret(root: HTMLElement, count: number, text: string): void {
  const sel = selectionIn(root);
  if (!sel) return;
  if (count > 0) {
    if (!sel.isCollapsed) sel.collapseToStart();
    for (let i = 0; i < count; i++) sel.modify("extend", "backward", "character");
  }
  root.ownerDocument.execCommand("insertText", false, text);
}

/** Deletes the `count` characters before the caret and puts an open gap with a zero-width space after it there; answers the gap. */
export function insertGapAtCaret(root: HTMLElement, count: number, now: number = Date.now()): HTMLElement | null {
  const sel = selectionIn(root);
  if (!sel) return null;
  const doc = root.ownerDocument;
  for (let i = 0; i < count; i++) sel.modify("extend", "backward", "character");
  if (!sel.isCollapsed) doc.execCommand("delete", false);
  const id = mintGapId(now);
  doc.execCommand(
    "insertHTML",
    false,
    `<span class="${GAP_CLASS}" data-gap-id="${escapeHtml(id)}" contenteditable="false">[…]</span>\u200B`,
  );
  return root.querySelector<HTMLElement>(`span.${GAP_CLASS}[data-gap-id="${id}"]`);
}

/** The editor's text with paragraph and line breaks as line breaks, for counting words. */
export function editorText(root: HTMLElement): string {
  const parts: string[] = [];
  const walk = (node: Node) => {
    for (let c = node.firstChild; c; c = c.nextSibling) {
      if (c.nodeType === 3) parts.push(c.nodeValue ?? "");
      else if (c.nodeType === 1) {
        const el = c as Element;
        if (el.tagName === "BR") parts.push("\n");
        else {
          walk(el);
          if (BLOCK.test(el.tagName)) parts.push("\n");
        }
      }
    }
  };
  walk(root);
  return parts.join("");
}

const WRITTEN = /[^\s\u200B]/;

/** True when the editor holds no text and nothing that counts as writing (a gap or a marker). */
export function editorIsBlank(root: HTMLElement): boolean {
  // Runs on every key press: it stops at the first written character rather than reading the whole text.
  const walker = root.ownerDocument.createTreeWalker(root, 4 /* NodeFilter.SHOW_TEXT */);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) if (WRITTEN.test(node.nodeValue ?? "")) return false;
  return root.querySelector(`.${GAP_CLASS}, .beat-marker, hr`) === null;
}

/** Gives a paragraph one script element class (or none), replacing the one it had. */
export function setScriptClass(p: HTMLElement, cls: ScriptEl | null): void {
  const before = scriptElOf(p);
  if (before) p.classList.remove(before);
  if (cls) p.classList.add(cls);
  if (p.getAttribute("class") === "") p.removeAttribute("class");
}

/** The caret's paragraph inside `root`, wrapping loose text into a paragraph first when needed. */
export function caretParagraph(root: HTMLElement): HTMLElement | null {
  const sel = selectionIn(root);
  if (!sel) return null;
  const block = blockOf(root, sel.anchorNode);
  if (block) return block;
  root.ownerDocument.execCommand("formatBlock", false, "p");
  const again = selectionIn(root);
  return again ? blockOf(root, again.anchorNode) : null;
}

/** True when nothing but white space follows the caret in its paragraph. */
export function caretAtParagraphEnd(root: HTMLElement): boolean {
  const sel = selectionIn(root);
  if (!sel) return false;
  const range = sel.getRangeAt(0);
  const block = blockOf(root, range.endContainer) ?? root;
  const after = root.ownerDocument.createRange();
  after.setStart(range.endContainer, range.endOffset);
  after.setEnd(block, block.childNodes.length);
  return (
    after
      .toString()
      .replace(/\u200B/g, "")
      .trim() === ""
  );
}

/** Moves the caret to the end of `root`'s last paragraph (or of its content). */
export function caretToEnd(root: HTMLElement): void {
  const sel = root.ownerDocument.getSelection();
  if (!sel) return;
  const range = root.ownerDocument.createRange();
  let target: Element = root;
  while (target.lastElementChild && BLOCK.test(target.lastElementChild.tagName)) target = target.lastElementChild;
  const last = target.lastChild;
  if (last && last.nodeName === "BR") range.setStartBefore(last);
  else {
    range.selectNodeContents(target);
    range.collapse(false);
  }
  sel.removeAllRanges();
  sel.addRange(range);
}
