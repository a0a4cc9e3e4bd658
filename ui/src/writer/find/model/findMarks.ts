// Find and replace inside one editor: every case-insensitive occurrence of a
// literal within one text node is wrapped in a transient mark (never stored:
// the editor's reader unwraps them), skipping text already inside a mark and
// inside open gaps. An occurrence that runs across formatting is not found.

import { matchRanges } from "../../manuscript/model/findMatches";
import { GAP_CLASS, isFilledGap } from "../../model/resolveGapInHtml";

export const FIND_CLASS = "find-hi";
export const FIND_CURRENT_CLASS = "find-hi-current";
export const FIND_INDEX_ATTR = "data-find-idx";

function searchable(node: Text, root: Element): boolean {
  for (let el = node.parentElement; el && el !== root; el = el.parentElement) {
    if (el.tagName === "MARK") return false;
    if (el.classList.contains(GAP_CLASS) && !isFilledGap(el)) return false;
  }
  return true;
}

function textNodes(root: Element): Text[] {
  const out: Text[] = [];
  const walker = root.ownerDocument.createTreeWalker(root, 4 /* NodeFilter.SHOW_TEXT */);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) if (searchable(n as Text, root)) out.push(n as Text);
  return out;
}

/**
 * Where the query occurs in a text, case-insensitively and without overlaps, as [start, end) ranges: the
 * same matching as the Manuscript's Find, so a letter whose lower case is longer ("İ") moves no mark.
 */
export function occurrences(text: string, query: string): [number, number][] {
  return query.trim() === "" ? [] : matchRanges(text, query);
}

/** Takes every find mark out, its text back in place, neighbouring text joined. */
export function clearFindMarks(root: Element): void {
  const marks = root.querySelectorAll(`mark.${FIND_CLASS}`);
  if (marks.length === 0) return;
  const parents = new Set<Node>();
  for (const m of marks) {
    const parent = m.parentNode;
    if (!parent) continue;
    parent.replaceChild(root.ownerDocument.createTextNode(m.textContent ?? ""), m);
    parents.add(parent);
  }
  for (const p of parents) p.normalize();
}

/** Marks every occurrence of the query; the number marked. */
export function markFindMatches(root: Element, query: string): number {
  clearFindMarks(root);
  if (query.trim() === "") return 0;
  const doc = root.ownerDocument;
  let index = 0;
  for (const node of textNodes(root)) {
    const at = occurrences(node.data, query);
    if (at.length === 0) continue;
    // From the end, so the earlier offsets stay good while the node is split.
    const marks: HTMLElement[] = [];
    for (let i = at.length - 1; i >= 0; i--) {
      const [start, end] = at[i];
      const hit = node.splitText(start);
      hit.splitText(end - start);
      const mark = doc.createElement("mark");
      mark.className = FIND_CLASS;
      hit.replaceWith(mark);
      mark.appendChild(hit);
      marks.unshift(mark);
    }
    for (const m of marks) m.setAttribute(FIND_INDEX_ATTR, String(index++));
  }
  return index;
}

/** Makes the mark at `index` the current one; the element, or null. */
export function setCurrentMatch(root: Element, index: number): HTMLElement | null {
  for (const m of root.querySelectorAll(`mark.${FIND_CURRENT_CLASS}`)) m.classList.remove(FIND_CURRENT_CLASS);
  const mark = root.querySelector<HTMLElement>(`mark.${FIND_CLASS}[${FIND_INDEX_ATTR}="${index}"]`);
  mark?.classList.add(FIND_CURRENT_CLASS);
  return mark;
}

/** Puts the replacement in place of the mark at `index`; false when there is none. */
export function replaceMatch(root: Element, index: number, replacement: string): boolean {
  const mark = root.querySelector(`mark.${FIND_CLASS}[${FIND_INDEX_ATTR}="${index}"]`);
  if (!mark?.parentNode) return false;
  const parent = mark.parentNode;
  parent.replaceChild(root.ownerDocument.createTextNode(replacement), mark);
  parent.normalize();
  return true;
}

/** Replaces every occurrence in every text node at once; the number replaced. */
export function replaceAllMatches(root: Element, query: string, replacement: string): number {
  clearFindMarks(root);
  if (query.trim() === "") return 0;
  let count = 0;
  for (const node of textNodes(root)) {
    const at = occurrences(node.data, query);
    if (at.length === 0) continue;
    let text = node.data;
    for (let i = at.length - 1; i >= 0; i--) text = text.slice(0, at[i][0]) + replacement + text.slice(at[i][1]);
    node.data = text;
    count += at.length;
  }
  return count;
}
