// Paints ranges as one named CSS highlight, block by block. A range that
// stops being painted is covered for one frame by a transparent repaint
// highlight, so the engine clears the old squiggle rather than leaving it.

type HighlightCtor = new (...ranges: AbstractRange[]) => { add(r: AbstractRange): void; clear(): void; priority: number };
type HighlightRegistry = Map<string, unknown>;

function registry(): { Ctor: HighlightCtor; map: HighlightRegistry } | null {
  const css = (globalThis as { CSS?: { highlights?: HighlightRegistry } }).CSS;
  const Ctor = (globalThis as { Highlight?: HighlightCtor }).Highlight;
  return css?.highlights && Ctor ? { Ctor, map: css.highlights } : null;
}

/** True where the page can paint named highlights over text. */
export function canPaintHighlights(): boolean {
  return registry() !== null;
}

export class HighlightPainter {
  private readonly byBlock = new Map<number, readonly AbstractRange[]>();
  private repaintFrame = 0;

  constructor(
    private readonly name: string,
    private readonly repaintName: string,
    /** Where two highlights cover one letter, the higher priority paints over the lower. */
    private readonly priority = 0,
  ) {}

  /** Replaces the ranges of the given blocks; with `from`, every block from there on is replaced (blocks moved). */
  set(blocks: ReadonlyMap<number, readonly AbstractRange[]>, from: number | null = null): void {
    const dropped: AbstractRange[] = [];
    if (from !== null)
      for (const [b, ranges] of this.byBlock)
        if (b >= from && !blocks.has(b)) {
          dropped.push(...ranges);
          this.byBlock.delete(b);
        }
    for (const [b, ranges] of blocks) {
      dropped.push(...(this.byBlock.get(b) ?? []));
      if (ranges.length) this.byBlock.set(b, ranges);
      else this.byBlock.delete(b);
    }
    this.flush(dropped);
  }

  /** Clears every range (painting off, or the editor going). */
  clear(): void {
    const dropped = [...this.byBlock.values()].flat();
    this.byBlock.clear();
    this.flush(dropped);
  }

  private flush(dropped: readonly AbstractRange[]): void {
    const reg = registry();
    if (!reg) return;
    const shown = new reg.Ctor(...[...this.byBlock.values()].flat());
    shown.priority = this.priority;
    reg.map.set(this.name, shown);
    if (dropped.length === 0) return;
    reg.map.set(this.repaintName, new reg.Ctor(...dropped));
    cancelAnimationFrame(this.repaintFrame);
    this.repaintFrame = requestAnimationFrame(() => reg.map.delete(this.repaintName));
  }
}
