// Named CSS highlights shared by every painter on the page. Each name is one
// Highlight object for the page's life, registered only while it holds
// ranges (the engine consults every registered name for every line it
// paints, empty or not) and changed only through its own add and delete, so
// the engine repaints just the ranges that changed. The engine repaints a
// range it is given but not one taken away, so ranges taken away are covered
// until the next frame by a highlight registered under a fresh name, which
// repaints them.

/** One named highlight as its painters use it. */
export interface PageHighlight {
  add(ranges: Iterable<AbstractRange>): void;
  remove(ranges: readonly AbstractRange[]): void;
}

interface HighlightObject {
  add(r: AbstractRange): unknown;
  delete(r: AbstractRange): boolean;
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
  private readonly shown: HighlightObject;
  private registered = false;
  private repaint: HighlightObject | null = null;

  constructor(
    private readonly reg: { Ctor: HighlightCtor; map: Registry },
    private readonly name: string,
    private readonly repaintName: string,
    priority: number,
  ) {
    this.shown = new reg.Ctor();
    this.shown.priority = priority;
  }

  add(ranges: Iterable<AbstractRange>): void {
    for (const r of ranges) this.shown.add(r);
    this.sync();
  }

  remove(ranges: readonly AbstractRange[]): void {
    if (ranges.length === 0) return;
    for (const r of ranges) this.shown.delete(r);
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
