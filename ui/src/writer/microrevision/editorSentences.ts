// Micro-Revision's sentences in the editor: each keeps a live range over the
// text nodes it spans (emphasis and all), so an edited sentence is written
// back where it stands, not wherever its text first occurs. Writing back
// changes only what differs between the old and the new text, so the
// formatting of the unchanged words around the edit stays as it was.

import { NO_TEXT, lineCounts, splitLineSentences } from "./model";

/** One sentence of the editor: its text when read, and where it stands (null for the placeholder of an empty editor). */
export interface EditorSentence {
  readonly text: string;
  readonly range: Range | null;
}

const BLOCK_TAGS = new Set(["P", "DIV", "LI", "H1", "H2", "H3", "H4", "H5", "H6", "BLOCKQUOTE", "PRE", "UL", "OL"]);
const SHOW_ELEMENT_AND_TEXT = 1 | 4;

interface TextLine {
  readonly nodes: Text[];
  /** Where each node's text starts in the line's text. */
  readonly starts: number[];
  text: string;
}

function blockOf(node: Node, root: Node): Node {
  let el = node.parentNode;
  while (el && el !== root && !(el.nodeType === 1 && BLOCK_TAGS.has((el as Element).tagName))) el = el.parentNode;
  return el ?? root;
}

/** The editor's lines as the eye reads them: a block or a line break starts a new one. */
function editorLines(root: Node): TextLine[] {
  const lines: TextLine[] = [];
  let line: TextLine | null = null;
  let block: Node | null = null;
  const walker = root.ownerDocument!.createTreeWalker(root, SHOW_ELEMENT_AND_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (n.nodeType === 1) {
      if ((n as Element).tagName === "BR") line = null;
      continue;
    }
    const here = blockOf(n, root);
    if (here !== block) {
      block = here;
      line = null;
    }
    if (!line) {
      line = { nodes: [], starts: [], text: "" };
      lines.push(line);
    }
    line.nodes.push(n as Text);
    line.starts.push(line.text.length);
    line.text += (n as Text).data;
  }
  return lines;
}

/** The node and offset of a character offset in a line; an end falls at the end of the node before a boundary. */
function pointIn(line: TextLine, offset: number, isEnd: boolean): { node: Text; offset: number } {
  let i = 0;
  while (i + 1 < line.nodes.length && (isEnd ? line.starts[i + 1] < offset : line.starts[i + 1] <= offset)) i++;
  return { node: line.nodes[i], offset: offset - line.starts[i] };
}

function rangeIn(line: TextLine, start: number, end: number): Range {
  const doc = line.nodes[0].ownerDocument;
  const range = doc.createRange();
  const a = pointIn(line, start, false);
  const b = pointIn(line, end, true);
  range.setStart(a.node, a.offset);
  range.setEnd(b.node, b.offset);
  return range;
}

/** The editor's sentences, line by line, each with its range; the single placeholder when it holds no text. */
export function readEditorSentences(root: HTMLElement): EditorSentence[] {
  const out: EditorSentence[] = [];
  for (const line of editorLines(root)) {
    if (!lineCounts(line.text)) continue;
    for (const s of splitLineSentences(line.text))
      out.push({ text: line.text.slice(s.start, s.end), range: rangeIn(line, s.start, s.end) });
  }
  return out.length > 0 ? out : [{ text: NO_TEXT, range: null }];
}

/** Where a sentence's old text stands now: its own range when it still holds that text, else the text's first place in the editor. */
function currentRange(root: HTMLElement, sentence: EditorSentence): Range | null {
  const range = sentence.range;
  if (range && root.contains(range.startContainer) && range.toString() === sentence.text) return range;
  for (const line of editorLines(root)) {
    const at = line.text.indexOf(sentence.text);
    if (at >= 0 && sentence.text !== "") return rangeIn(line, at, at + sentence.text.length);
  }
  return null;
}

interface Piece {
  node: Text;
  from: number;
  to: number;
  /** Where the piece starts in the sentence's text. */
  at: number;
}

/** The text nodes a range covers, with the part of each it covers. */
function piecesOf(range: Range): Piece[] {
  const pieces: Piece[] = [];
  const start = range.startContainer as Text;
  const end = range.endContainer as Text;
  const doc = start.ownerDocument;
  const walker = doc.createTreeWalker(range.commonAncestorContainer.nodeType === 3 ? start.parentNode! : range.commonAncestorContainer, 4);
  walker.currentNode = start;
  let at = 0;
  for (let n: Node | null = start; n; n = walker.nextNode()) {
    const t = n as Text;
    const from = t === start ? range.startOffset : 0;
    const to = t === end ? range.endOffset : t.data.length;
    pieces.push({ node: t, from, to, at });
    at += to - from;
    if (t === end) break;
  }
  return pieces;
}

function commonPrefix(a: string, b: string): number {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i++;
  return i;
}

function commonSuffix(a: string, b: string, prefix: number): number {
  let i = 0;
  while (i < a.length - prefix && i < b.length - prefix && a[a.length - 1 - i] === b[b.length - 1 - i]) i++;
  return i;
}

/** Removes a text node left empty, and the inline elements it leaves empty, up to its block. */
function dropEmpty(node: Text, root: Node): void {
  let n: Node | null = node;
  while (n && n !== root && n.parentNode) {
    const parent: Node = n.parentNode;
    const empty = n.nodeType === 3 ? (n as Text).data === "" : n.childNodes.length === 0;
    if (!empty || (n.nodeType === 1 && BLOCK_TAGS.has((n as Element).tagName))) return;
    parent.removeChild(n);
    n = parent;
  }
}

/** A boundary point as a text position: itself in a text node, else the start of the first text node at or after it. */
function textPointAt(root: Node, container: Node, offset: number): { node: Text; offset: number } | null {
  if (container.nodeType === 3) return { node: container as Text, offset };
  const walker = root.ownerDocument!.createTreeWalker(root, 4);
  const child = container.childNodes[offset] ?? null;
  if (child) {
    if (child.nodeType === 3) return { node: child as Text, offset: 0 };
    walker.currentNode = child;
  } else {
    let after: Node | null = container;
    while (after && after !== root && !after.nextSibling) after = after.parentNode;
    if (!after || after === root) return null;
    walker.currentNode = after.nextSibling!;
    if (walker.currentNode.nodeType === 3) return { node: walker.currentNode as Text, offset: 0 };
  }
  const next = walker.nextNode() as Text | null;
  return next ? { node: next, offset: 0 } : null;
}

/** The point `count` characters of text after a point, across text nodes in document order. */
function pointAfter(root: Node, node: Text, offset: number, count: number): { node: Text; offset: number } {
  let left = count;
  let here = node;
  let off = offset;
  const walker = root.ownerDocument!.createTreeWalker(root, 4);
  walker.currentNode = node;
  while (here.data.length - off < left) {
    const next = walker.nextNode() as Text | null;
    if (!next) return { node: here, offset: here.data.length };
    left -= here.data.length - off;
    here = next;
    off = 0;
  }
  return { node: here, offset: off + left };
}

/** Writes the text of a sentence emptied earlier at the place it was left. */
function writeIntoEmpty(root: HTMLElement, range: Range, text: string): EditorSentence {
  const doc = root.ownerDocument;
  let node = range.startContainer;
  let offset = range.startOffset;
  if (node.nodeType === 3) (node as Text).insertData(offset, text);
  else {
    const fresh = doc.createTextNode(text);
    range.insertNode(fresh);
    node = fresh;
    offset = 0;
  }
  const next = doc.createRange();
  next.setStart(node, offset);
  next.setEnd(node, offset + text.length);
  return { text, range: next };
}

/**
 * Writes `text` over a sentence where it stands: only the part that differs
 * from the old text is replaced, in the text node where the change begins;
 * text nodes and inline elements the change empties are removed. Answers the
 * sentence as it now stands, or null when its old text is no longer in the editor.
 */
export function writeSentence(root: HTMLElement, sentence: EditorSentence, text: string): EditorSentence | null {
  const range = currentRange(root, sentence);
  if (!range) return null;
  const old = sentence.text;
  const prefix = commonPrefix(old, text);
  const suffix = commonSuffix(old, text, prefix);
  const cutFrom = prefix;
  const cutTo = old.length - suffix;
  const insert = text.slice(prefix, text.length - suffix);
  const pieces = piecesOf(range).filter((p) => p.to > p.from);
  if (pieces.length === 0) return writeIntoEmpty(root, range, text);

  // A pure insertion carries on the formatting of the text before it; a replacement takes that of its first changed character.
  const host =
    cutTo === cutFrom
      ? (pieces.find((p) => cutFrom > p.at && cutFrom <= p.at + (p.to - p.from)) ?? pieces[0])
      : (pieces.find((p) => cutFrom >= p.at && cutFrom < p.at + (p.to - p.from)) ?? pieces[0]);
  const hostOffset = host.from + (cutFrom - host.at);

  const emptied: Text[] = [];
  for (let i = pieces.length - 1; i >= 0; i--) {
    const p = pieces[i];
    const lo = Math.max(cutFrom, p.at);
    const hi = Math.min(cutTo, p.at + (p.to - p.from));
    if (hi <= lo) continue;
    p.node.deleteData(p.from + (lo - p.at), hi - lo);
    if (p.node.data === "") emptied.push(p.node);
  }
  if (insert !== "") host.node.insertData(hostOffset, insert);
  for (const node of emptied) if (node.data === "") dropEmpty(node, root);

  // The live range's start has followed the edit (onto the next node when its own went).
  const start = textPointAt(root, range.startContainer, range.startOffset);
  const next = root.ownerDocument.createRange();
  if (!start) {
    next.selectNodeContents(root);
    next.collapse(false);
    return { text, range: next };
  }
  next.setStart(start.node, start.offset);
  const end = pointAfter(root, start.node, start.offset, text.length);
  next.setEnd(end.node, end.offset);
  return { text, range: next };
}
