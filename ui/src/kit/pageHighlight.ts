// Named CSS highlights shared by every painter on the page. A name is
// registered only while it holds ranges (the engine consults every
// registered name for every line it paints, empty or not). Ranges are added
// to the registered highlight itself, which repaints just those. Taking
// ranges out one by one costs the engine a repaint of each for every range it
// passes on the way, so the rest are registered as a new highlight under the
// same name, which the engine does not repaint, and the ranges taken away are
// covered until the next frame by a highlight under a fresh name, which
// repaints them.

/** One named highlight as its painters use it. */
export interface PageHighlight {
  add(ranges: Iterable<AbstractRange>): void;
  remove(ranges: readonly AbstractRange[]): void;
}

interface HighlightObject extends Iterable<AbstractRange> {
  add(r: AbstractRange): unknown;
  readonly size: number;
  priority: number;
}
type HighlightCtor = new (...ranges: AbstractRange[]) => HighlightObject;
interface Registry {
  set(name: string, h: HighlightObject): unknown;
  delete(name: string): boolean;
}

function pageRegistry(): { Ctor: HighlightCtor; map: Registry } | null {
  const css = (globalThis as { CSS?: { highlights?: Registry } }).CSS;
  const Ctor = (globalThis as { Highlight?: HighlightCtor }).Highlight;
  return css?.highlights && Ctor ? { Ctor, map: css.highlights } : null;
}

/** True where the page can paint named highlights over text. */
export function canPaintHighlights(): boolean {
  return pageRegistry() !== null;
}

class SharedHighlight implements PageHighlight {
  private shown: HighlightObject;
  private registered = false;
  private repaint: HighlightObject | null = null;

  constructor(
    private readonly reg: { Ctor: HighlightCtor; map: Registry },
    private readonly name: string,
    private readonly repaintName: string,
    private readonly priority: number,
  ) {
    this.shown = this.make([]);
  }

  add(ranges: Iterable<AbstractRange>): void {
    for (const r of ranges) this.shown.add(r);
    this.sync();
  }

  remove(ranges: readonly AbstractRange[]): void {
    if (ranges.length === 0) return;
    const gone = new Set(ranges);
    this.shown = this.make([...this.shown].filter((r) => !gone.has(r)));
    if (this.registered && this.shown.size > 0) this.reg.map.set(this.name, this.shown);
    this.sync();
    if (this.repaint) {
      for (const r of ranges) this.repaint.add(r);
      return;
    }
    this.repaint = new this.reg.Ctor(...ranges);
    this.reg.map.set(this.repaintName, this.repaint);
    requestAnimationFrame(() => {
      this.repaint = null;
      this.reg.map.delete(this.repaintName);
    });
  }

  private make(ranges: AbstractRange[]): HighlightObject {
    const h = new this.reg.Ctor(...ranges);
    h.priority = this.priority;
    return h;
  }

  private sync(): void {
    if (this.shown.size > 0 && !this.registered) this.reg.map.set(this.name, this.shown);
    else if (this.shown.size === 0 && this.registered) this.reg.map.delete(this.name);
    this.registered = this.shown.size > 0;
  }
}

const shared = new WeakMap<Registry, Map<string, SharedHighlight>>();

/**
 * The page's highlight of a name (one for every caller), or null where the
 * page has no custom highlights. Ranges taken away are repainted through
 * `repaintName`; `priority` orders it against the others where they overlap
 * and is the first caller's.
 */
export function pageHighlight(name: string, repaintName = `${name}-repaint`, priority = 0): PageHighlight | null {
  const reg = pageRegistry();
  if (!reg) return null;
  let byName = shared.get(reg.map);
  if (!byName) shared.set(reg.map, (byName = new Map()));
  let h = byName.get(name);
  if (!h) byName.set(name, (h = new SharedHighlight(reg, name, repaintName, priority)));
  return h;
}
