// The Manuscript's beats as Line Editing and Spotlight read them: each beat
// editor is read as its own blocks, and every beat's blocks share one
// highlight, so a block is keyed by its beat's number as well as its own.
// A beat that gains or loses blocks moves only its own keys.

import { domLineBlocks } from "../../../lineedit/domBlocks";
import type { LineBlockAdapter } from "../../../lineedit/model";
import { staticRangeAt } from "../../../lineedit/view/visibleBlocks";

/** Room for each beat's blocks in the shared keys: far more than any beat has. */
const BLOCKS_PER_BEAT = 1 << 20;

/** One beat editor: its element, its number for the lifetime of the view, and its blocks. */
export interface DocBeat {
  readonly serial: number;
  readonly el: HTMLElement;
  readonly adapter: LineBlockAdapter<Text>;
}

/** The key of a beat's block in a highlight shared by every beat. */
export function docBlockKey(beat: DocBeat, block: number): number {
  return beat.serial * BLOCKS_PER_BEAT + block;
}

/** A point of the document as a beat, a block of it and an offset in the block's text. */
export interface DocPoint {
  readonly beat: DocBeat;
  readonly block: number;
  readonly offset: number;
}

/** The beat editors shown, found from an element or from any node inside one. */
export class DocBeats {
  private readonly byEl = new Map<HTMLElement, DocBeat>();
  private serials = 0;

  /** The beat of an editor element, read as blocks from now on. */
  attach(el: HTMLElement): DocBeat {
    let beat = this.byEl.get(el);
    if (!beat) {
      beat = { serial: ++this.serials, el, adapter: domLineBlocks(el) };
      this.byEl.set(el, beat);
    }
    return beat;
  }

  /** Forgets every beat whose editor is not among these. */
  retain(els: Iterable<HTMLElement>): void {
    const keep = new Set(els);
    for (const el of [...this.byEl.keys()]) if (!keep.has(el)) this.byEl.delete(el);
  }

  get(el: HTMLElement): DocBeat | undefined {
    return this.byEl.get(el);
  }

  /** The beat whose editor holds a node, or null (a chapter heading, a rule between beats). */
  beatOfNode(node: Node): DocBeat | null {
    for (let n: Node | null = node; n; n = n.parentNode) {
      const beat = n.nodeType === 1 ? this.byEl.get(n as HTMLElement) : undefined;
      if (beat) return beat;
    }
    return null;
  }

  /** Where a text position falls, in the blocks its beat was last read as. */
  pointOf(node: Node, offset: number): DocPoint | null {
    if (node.nodeType !== 3) return null;
    const beat = this.beatOfNode(node);
    const at = beat?.adapter.offsetOf({ node: node as Text, offset });
    return beat && at ? { beat, block: at.block, offset: at.offset } : null;
  }
}

/** A live range over a block's offsets (for a fix to select), or null for a block no longer there. */
export function liveRangeAt(beat: DocBeat, block: number, start: number, end: number): Range | null {
  const r = staticRangeAt(beat.adapter, block, start, end);
  if (!r) return null;
  const range = beat.el.ownerDocument.createRange();
  try {
    range.setStart(r.startContainer, r.startOffset);
    range.setEnd(r.endContainer, r.endOffset);
  } catch {
    return null;
  }
  return range;
}

/** True when an element lies within a screen above or below the scroller's visible area. */
export function nearScreen(el: Element, scroller: Element): boolean {
  const view = scroller.getBoundingClientRect();
  const height = Math.max(view.height, scroller.ownerDocument.defaultView?.innerHeight ?? 0);
  const r = el.getBoundingClientRect();
  return r.bottom >= view.top - height && r.top <= view.top + 2 * height;
}
