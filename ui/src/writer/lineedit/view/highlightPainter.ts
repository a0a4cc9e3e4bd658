// Paints one editor's ranges in a named CSS highlight, block by block: only
// the ranges of the blocks handed in are taken out of the page's highlight
// and put back, so the engine repaints those and nothing else. Editors that
// paint the same name (two panes, a list of beats) share its highlight.

import { canPaintHighlights, pageHighlight } from "../../../kit/pageHighlight";

export { canPaintHighlights };

export class HighlightPainter {
  private readonly byBlock = new Map<number, readonly AbstractRange[]>();

  constructor(
    private readonly name: string,
    /** Repaints the ranges taken away for one frame (the engine leaves them painted otherwise). */
    private readonly repaintName: string,
    /** Where two highlights cover one letter, the higher priority paints over the lower. */
    private readonly priority = 0,
  ) {}

  /** Replaces the ranges of the given blocks; with `from`, every block from there on is replaced (blocks moved). */
  set(blocks: ReadonlyMap<number, readonly AbstractRange[]>, from: number | null = null): void {
    const dropped: AbstractRange[] = [];
    const added: AbstractRange[] = [];
    if (from !== null)
      for (const [b, ranges] of this.byBlock)
        if (b >= from && !blocks.has(b)) {
          dropped.push(...ranges);
          this.byBlock.delete(b);
        }
    for (const [b, ranges] of blocks) {
      dropped.push(...(this.byBlock.get(b) ?? []));
      added.push(...ranges);
      if (ranges.length) this.byBlock.set(b, ranges);
      else this.byBlock.delete(b);
    }
    this.paint(dropped, added);
  }

  /** Clears every range (painting off, or the editor going). */
  clear(): void {
    const dropped = [...this.byBlock.values()].flat();
    this.byBlock.clear();
    this.paint(dropped, []);
  }

  private paint(dropped: readonly AbstractRange[], added: readonly AbstractRange[]): void {
    if (dropped.length === 0 && added.length === 0) return;
    const h = pageHighlight(this.name, this.repaintName, this.priority);
    h?.remove(dropped);
    h?.add(added);
  }
}
