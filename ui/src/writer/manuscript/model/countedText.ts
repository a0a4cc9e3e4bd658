// The counted text of a beat: its words as the paginator measures them
// (zero-width characters dropped, white space collapsed, letters compared in
// lower case), with the node and offset of every character. A place in the
// editor and a place in the laid-out pages meet through it: an offset into
// this text and the 24 characters from there.

/** Zero-width characters the count skips. */
const ZERO_WIDTH = /\u200B|\u200C|\u200D|\uFEFF/;

/** Elements the editor's walk counts as blocks. */
export const EDITOR_BLOCKS: ReadonlySet<string> = new Set(["P", "DIV", "H1", "H2", "H3", "H4", "LI", "BLOCKQUOTE", "BR"]);

/** A counted text and, per character, where it stands. */
export interface CountedText {
  text: string;
  nodes: Node[];
  offsets: number[];
}

/** How a walk treats the boundaries between blocks. */
export interface WalkOptions {
  blocks?: ReadonlySet<string>;
  /** No space is put between two blocks when the earlier ends in a hyphen (a word broken over two lines). */
  joinAfterHyphen?: boolean;
}

/** The counted text of the nodes under `roots`, in order. */
export function countedWalk(roots: readonly Node[], options: WalkOptions = {}): CountedText {
  const blocks = options.blocks ?? EDITOR_BLOCKS;
  const out: CountedText = { text: "", nodes: [], offsets: [] };
  let chars: string[] = [];
  let pendingSpace: { node: Node; offset: number } | null = null;

  const push = (ch: string, node: Node, offset: number) => {
    chars.push(ch);
    out.nodes.push(node);
    out.offsets.push(offset);
  };
  const space = (node: Node, offset: number) => {
    if (chars.length === 0 || chars[chars.length - 1] === " ") return;
    pendingSpace = { node, offset };
  };
  const flushSpace = () => {
    if (pendingSpace) push(" ", pendingSpace.node, pendingSpace.offset);
    pendingSpace = null;
  };
  const blockBoundary = (node: Node) => {
    if (options.joinAfterHyphen && chars.length > 0 && chars[chars.length - 1] === "-") {
      pendingSpace = null;
      return;
    }
    space(node, 0);
  };

  const visit = (node: Node) => {
    if (node.nodeType === 3) {
      const value = node.nodeValue ?? "";
      for (let i = 0; i < value.length; i++) {
        const ch = value[i];
        if (ZERO_WIDTH.test(ch)) continue;
        if (/\s/.test(ch)) {
          space(node, i);
          continue;
        }
        flushSpace();
        const lower = ch.toLowerCase();
        push(lower.length === 1 ? lower : ch, node, i);
      }
      return;
    }
    if (node.nodeType !== 1) return;
    const block = blocks.has((node as Element).tagName.toUpperCase());
    if (block) blockBoundary(node);
    for (let c = node.firstChild; c; c = c.nextSibling) visit(c);
    if (block) blockBoundary(node);
  };

  roots.forEach((root, i) => {
    if (i > 0) blockBoundary(root);
    visit(root);
  });
  // A pending space at the end is the final space, which is dropped.
  pendingSpace = null;
  out.text = chars.join("");
  chars = [];
  return out;
}

/**
 * The counted index of a DOM position: in a text node the first counted
 * character at or after `offset`; in an element the first counted character
 * at or after its child at `offset`; failing that, one past the last counted
 * character seen there (at most the last index); -1 when nothing there counts.
 */
export function countedIndexOf(counted: CountedText, node: Node, offset: number): number {
  let last = -1;
  if (node.nodeType === 3) {
    for (let i = 0; i < counted.nodes.length; i++) {
      if (counted.nodes[i] !== node) continue;
      if (counted.offsets[i] >= offset) return i;
      last = i;
    }
  } else {
    const child = node.childNodes[offset] ?? null;
    for (let i = 0; i < counted.nodes.length; i++) {
      const n = counted.nodes[i];
      if (n === node || !node.contains(n)) continue;
      if (child && (child === n || child.contains(n) || (child.compareDocumentPosition(n) & 4) !== 0)) return i;
      last = i;
    }
  }
  return last < 0 ? -1 : Math.min(last + 1, counted.text.length - 1);
}

/**
 * Where a remembered place lies in a text: the snippet, else its first half,
 * nearest to `offset`; without a match the offset clamped into the text.
 */
export function findBySnippet(text: string, snippet: string, offset: number): number {
  const candidates = [snippet, snippet.slice(0, Math.ceil(snippet.length / 2))];
  for (const probe of candidates) {
    if (probe.trim() === "") continue;
    let best = -1;
    for (let i = text.indexOf(probe); i >= 0; i = text.indexOf(probe, i + 1)) {
      if (best < 0 || Math.abs(i - offset) < Math.abs(best - offset)) best = i;
    }
    if (best >= 0) return best;
  }
  return Math.max(0, Math.min(offset, Math.max(0, text.length - 1)));
}

/** The 24 counted characters from an index: the snippet that travels with a place. */
export function snippetAt(text: string, index: number): string {
  return text.slice(Math.max(0, index), Math.max(0, index) + 24);
}
