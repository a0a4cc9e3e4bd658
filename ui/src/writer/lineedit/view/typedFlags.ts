// Whether a block's painted flags can stay while the writer types in it.
// Typing at the end of a paragraph, the common case when drafting, leaves
// every letter before the caret where it was, so flags that end before the
// edit still mark the right letters; anywhere else the edit may have moved
// text under any of them.

/** The caret after an edit, in a text node. */
export interface TypedCaret {
  node: Text;
  offset: number;
}

/** The text node after `node` in document order within `block`, or null. */
function nextTextIn(block: Node, node: Node): Text | null {
  const walker = node.ownerDocument!.createTreeWalker(block, 4 /* NodeFilter.SHOW_TEXT */);
  walker.currentNode = node;
  for (let n = walker.nextNode(); n; n = walker.nextNode()) if ((n as Text).data.length > 0) return n as Text;
  return null;
}

/** The paragraph, heading or list item holding the node. */
function blockOf(node: Node): Node {
  for (let n: Node | null = node.parentNode; n; n = n.parentNode)
    if (n.nodeType === 1 && /^(P|H[1-6]|LI|BLOCKQUOTE|DIV)$/.test((n as Element).tagName)) return n;
  return node.parentNode ?? node;
}

/**
 * True when the block's flags may stay painted after an edit that left the
 * caret here: the caret ends the block's text and no flag reaches the letter
 * before it (the one just typed) or lies past it (deleted text).
 */
export function keepsFlagsWhileTyping(ranges: readonly AbstractRange[], caret: TypedCaret): boolean {
  if (caret.offset < caret.node.data.length || nextTextIn(blockOf(caret.node), caret.node) !== null) return false;
  const edge = caret.offset - 1;
  return ranges.every(
    (r) => !((r.startContainer === caret.node && r.startOffset >= edge) || (r.endContainer === caret.node && r.endOffset >= edge)),
  );
}
