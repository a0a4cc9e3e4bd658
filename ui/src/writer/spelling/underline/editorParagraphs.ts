// An editor's prose as the spelling service reads it: one text per block,
// its text nodes joined by a character no word contains (so no token spans
// two nodes), and the way back from a token to its node and offset.

import type { ParagraphText, TextToken } from "../model";

const JOIN = "\u0000";

export interface EditorParagraphs {
  paragraphs: ParagraphText[];
  /** The DOM range of a token of a paragraph. */
  rangeOf(key: string, token: TextToken): Range;
}

function textNodes(root: Node): Text[] {
  const doc = root.ownerDocument ?? (root as Document);
  const walker = doc.createTreeWalker(root, 4 /* NodeFilter.SHOW_TEXT */);
  const out: Text[] = [];
  for (let n = walker.nextNode(); n; n = walker.nextNode()) out.push(n as Text);
  return out;
}

/** The blocks of an editor: each child element, and each run of loose text between them. */
export function editorParagraphs(editor: HTMLElement, keyPrefix = ""): EditorParagraphs {
  const blocks: Text[][] = [];
  let loose: Text[] | null = null;
  for (const child of Array.from(editor.childNodes)) {
    if (child.nodeType === 3) {
      if (!loose) blocks.push((loose = []));
      loose.push(child as Text);
    } else {
      loose = null;
      blocks.push(textNodes(child));
    }
  }
  const starts = new Map<string, { nodes: Text[]; offsets: number[] }>();
  const paragraphs = blocks.map((nodes, i) => {
    const key = `${keyPrefix}${i}`;
    const offsets: number[] = [];
    let at = 0;
    for (const n of nodes) {
      offsets.push(at);
      at += n.data.length + JOIN.length;
    }
    starts.set(key, { nodes, offsets });
    return { key, text: nodes.map((n) => n.data).join(JOIN) };
  });
  return {
    paragraphs,
    rangeOf(key, token) {
      const { nodes, offsets } = starts.get(key)!;
      let i = offsets.length - 1;
      while (i > 0 && offsets[i] > token.offset) i--;
      const range = editor.ownerDocument.createRange();
      const start = token.offset - offsets[i];
      range.setStart(nodes[i], start);
      range.setEnd(nodes[i], start + token.word.length);
      return range;
    },
  };
}
