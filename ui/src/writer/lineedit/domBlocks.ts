// The editors' side of Line Editing: an editor element read as blocks, and
// block offsets mapped back to its text nodes for painting and fixes.

import { noteToEditorHtml } from "../model";
import { parseNoteFragment } from "../model/parseNoteFragment";
import type { LineBlock, LineBlockAdapter, LinePoint } from "./model";

const BLOCK_TAGS = new Set(["P", "DIV", "LI", "H1", "H2", "H3", "H4", "H5", "H6", "BLOCKQUOTE", "PRE"]);
const HEADING = /^H[1-6]$/;
const SHOW_TEXT = 4;

interface ReadBlock {
  readonly nodes: readonly Text[];
  /** Where each node's text starts in the block's text. */
  readonly starts: readonly number[];
  readonly text: string;
  readonly heading: boolean;
}

function blockElementOf(node: Node, root: Element): Element {
  let el = node.parentElement;
  while (el && el !== root && !BLOCK_TAGS.has(el.tagName)) el = el.parentElement;
  return el ?? root;
}

/**
 * The blocks of an editor element: each text node belongs to its nearest
 * `p`, `div`, `li`, heading, `blockquote` or `pre` (or the element itself);
 * a run of nodes of one block is one block; blocks of only white space are
 * left out. Every `readBlocks` walks the element again, so the map always
 * matches the blocks last handed to the engine.
 */
export function domLineBlocks(root: Element): LineBlockAdapter<Text> {
  let blocks: ReadBlock[] = [];
  let where = new Map<Text, { block: number; start: number }>();

  const read = (): readonly LineBlock[] => {
    const runs: { el: Element; nodes: Text[] }[] = [];
    const walker = root.ownerDocument.createTreeWalker(root, SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const el = blockElementOf(n, root);
      const last = runs[runs.length - 1];
      if (last && last.el === el) last.nodes.push(n as Text);
      else runs.push({ el, nodes: [n as Text] });
    }
    blocks = [];
    where = new Map();
    for (const run of runs) {
      const starts: number[] = [];
      let text = "";
      for (const node of run.nodes) {
        starts.push(text.length);
        text += node.data;
      }
      if (!/\S/.test(text)) continue;
      const block = blocks.length;
      run.nodes.forEach((node, i) => where.set(node, { block, start: starts[i] }));
      blocks.push({ nodes: run.nodes, starts, text, heading: HEADING.test(run.el.tagName) });
    }
    return blocks.map((b) => ({ text: b.text, heading: b.heading }));
  };

  return {
    readBlocks: read,
    pointAt(block: number, offset: number): LinePoint<Text> | null {
      const b = blocks[block];
      if (!b) return null;
      let i = 0;
      while (i + 1 < b.nodes.length && offset > b.starts[i] + b.nodes[i].data.length) i++;
      return { node: b.nodes[i], offset: Math.min(offset - b.starts[i], b.nodes[i].data.length) };
    },
    offsetOf(point: LinePoint<Text>) {
      const at = where.get(point.node);
      return at ? { block: at.block, offset: at.start + point.offset } : null;
    },
  };
}

/**
 * The blocks of a stored note as the Beat Writer's editor would hold them, for
 * counting flags where no editor is open; null without an HTML parser.
 */
export function noteLineBlocks(note: string | null | undefined): readonly LineBlock[] | null {
  const html = noteToEditorHtml(note);
  if (html === "") return [];
  const body = parseNoteFragment(html);
  return body ? domLineBlocks(body).readBlocks(null) : null;
}
