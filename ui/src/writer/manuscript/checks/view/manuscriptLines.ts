// Line Editing over every beat the Manuscript shows in Edit mode: one engine
// per beat (each beat is its own scene, with its own allowed places and
// whole-scene facts), all painted as the one "qm-lineedit-doc" highlight.
// The beats on or near the screen are checked at once, the rest in idle
// slices; only blocks near the screen are painted, and scrolling paints
// those that come near. An edit rescans its beat after the quiet time.

import { LineEditEngine, hitAt, type LineHit, type LineOptions, type LineScheduler } from "../../../lineedit/model";
import { sameScanSettings } from "../../../lineedit/model/lineOptions";
import { HighlightPainter } from "../../../lineedit/view/highlightPainter";
import { staticRangeAt, visibleBlockWindow } from "../../../lineedit/view/visibleBlocks";
import { docBlockKey, nearScreen, type DocBeat, type DocBeats } from "./docBeats";
import { IdleQueue } from "../idleQueue";

/** A beat Line Editing reads, with its options (its own allowed places). */
export interface LineBeatInput {
  readonly el: HTMLElement;
  readonly options: LineOptions;
}

interface BeatLines {
  readonly el: HTMLElement;
  readonly beat: DocBeat;
  options: LineOptions;
  /** Made on the beat's first scan. */
  engine: LineEditEngine | null;
  /** Options waiting for the beat's turn in idle time (they change what the checks find). */
  staleOptions: boolean;
  painted: Set<number>;
  count: number;
}

export interface ManuscriptLinesInit {
  readonly beats: DocBeats;
  readonly scroller: Element;
  readonly scheduler: LineScheduler;
  /** The number of flags over every beat, whenever it may have changed. */
  readonly onCount: (n: number) => void;
  readonly paint: boolean;
}

/** A flag found under a point, with the beat it is in. */
export interface DocFlag {
  readonly hit: LineHit;
  readonly beat: DocBeat;
}

export class ManuscriptLines {
  private readonly lines = new Map<HTMLElement, BeatLines>();
  private readonly painter = new HighlightPainter("qm-lineedit-doc", "qm-lineedit-doc-repaint");
  private readonly queue: IdleQueue<BeatLines>;
  private paintOn: boolean;
  private disposed = false;
  // The beats on or near the screen, read at each sync and scroll: checking the rest never asks where they are,
  // which would make the engine lay out the whole long document in the middle of idle work.
  private near = new Set<HTMLElement>();

  constructor(private readonly init: ManuscriptLinesInit) {
    this.paintOn = init.paint;
    this.queue = new IdleQueue(init.scheduler, (b) => this.bringUp(b));
  }

  /** The beats Line Editing reads now, in reading order: new ones are checked, gone ones forgotten, changed options applied. */
  sync(inputs: readonly LineBeatInput[]): void {
    const keep = new Set(inputs.map((i) => i.el));
    for (const [el, b] of this.lines)
      if (!keep.has(el)) {
        this.forget(b);
        this.lines.delete(el);
      }
    this.near = new Set(inputs.map((i) => i.el).filter((el) => nearScreen(el, this.init.scroller)));
    const fresh: BeatLines[] = [];
    const stale: BeatLines[] = [];
    for (const input of inputs) {
      const b = this.lines.get(input.el);
      if (!b) {
        const added: BeatLines = {
          el: input.el,
          beat: this.init.beats.attach(input.el),
          options: input.options,
          engine: null,
          staleOptions: false,
          painted: new Set(),
          count: 0,
        };
        this.lines.set(input.el, added);
        fresh.push(added);
      } else if (b.options !== input.options) {
        const rescan = !sameScanSettings(b.options, input.options);
        b.options = input.options;
        // What only filters flags is applied everywhere at once; what changes the checks waits for idle time off the screen.
        if (b.engine && (!rescan || this.near.has(b.el))) b.engine.setOptions(input.options);
        else if (b.engine) {
          b.staleOptions = true;
          stale.push(b);
        }
      }
    }
    this.schedule([...fresh, ...stale]);
    this.countNow();
  }

  /** Input in a beat editor: its block is read again once typing pauses. */
  edited(el: HTMLElement, at: { node: Node; offset: number } | null): void {
    const b = this.lines.get(el);
    if (!b?.engine) return;
    const where = at && at.node.nodeType === 3 ? b.beat.adapter.offsetOf({ node: at.node as Text, offset: at.offset }) : null;
    b.engine.input(where ? where.block : undefined);
  }

  /** The flag at a text position, or null. */
  flagAt(node: Node, offset: number): DocFlag | null {
    const beat = this.init.beats.beatOfNode(node);
    const b = beat ? this.lines.get(beat.el) : undefined;
    if (!b?.engine || node.nodeType !== 3) return null;
    const where = b.beat.adapter.offsetOf({ node: node as Text, offset });
    const hit = where ? hitAt(b.engine.hits(), where.block, where.offset) : null;
    return hit ? { hit, beat: b.beat } : null;
  }

  /** Painting on or off; the flags are counted either way. */
  setPaint(on: boolean): void {
    if (on === this.paintOn) return;
    this.paintOn = on;
    if (!on) {
      this.painter.clear();
      for (const b of this.lines.values()) b.painted.clear();
    } else this.scrolled();
  }

  /** After a scroll: beats coming near the screen that are still waiting are checked now; blocks that came near are painted, those that left let go. */
  scrolled(): void {
    this.near = new Set([...this.lines.keys()].filter((el) => nearScreen(el, this.init.scroller)));
    const map = new Map<number, AbstractRange[]>();
    for (const b of this.lines.values()) {
      if (!b.engine || b.staleOptions) {
        if (this.near.has(b.el)) {
          this.queue.drop(b);
          this.bringUp(b);
        }
        continue;
      }
      if (!this.paintOn) continue;
      const shown = this.windowOf(b);
      const inWindow = (i: number) => shown !== null && i >= shown[0] && i <= shown[1];
      for (const i of b.painted) if (!inWindow(i)) this.collect(map, b, i, false);
      if (shown) for (let i = shown[0]; i <= shown[1]; i++) if (!b.painted.has(i)) this.collect(map, b, i, true);
    }
    if (map.size) this.painter.set(map);
  }

  /** The beats still waiting for their first check. */
  get waiting(): number {
    return this.queue.waiting;
  }

  dispose(): void {
    this.disposed = true;
    this.queue.clear();
    for (const b of this.lines.values()) b.engine?.dispose();
    this.lines.clear();
    this.painter.clear();
  }

  private schedule(beats: BeatLines[]): void {
    if (beats.length === 0) return;
    const now = beats.filter((b) => this.near.has(b.el));
    for (const b of now) this.bringUp(b);
    this.queue.push(beats.filter((b) => !this.near.has(b.el)));
  }

  /** A beat's first check, or its deferred change of options. */
  private bringUp(b: BeatLines): void {
    if (this.disposed || this.lines.get(b.el) !== b) return;
    if (b.engine) {
      if (b.staleOptions) {
        b.staleOptions = false;
        b.engine.setOptions(b.options);
      }
      return;
    }
    const engine = new LineEditEngine({
      source: (dirty) => b.beat.adapter.readBlocks(dirty),
      scheduler: this.init.scheduler,
      options: b.options,
      onChange: ({ blocks, moved }) => this.changed(b, blocks, moved),
    });
    b.engine = engine;
    engine.scanNow();
  }

  private changed(b: BeatLines, blocks: readonly number[], moved: boolean): void {
    if (!b.engine) return;
    const count = b.engine.hits().length;
    if (count !== b.count) {
      b.count = count;
      this.countNow();
    }
    if (!this.paintOn) return;
    const shown = this.windowOf(b);
    const inWindow = (i: number) => shown !== null && i >= shown[0] && i <= shown[1];
    const map = new Map<number, AbstractRange[]>();
    const wanted = new Set(blocks);
    const from = moved ? (blocks.length ? Math.min(...blocks) : 0) : null;
    if (from !== null) {
      if (shown) for (let i = Math.max(from, shown[0]); i <= shown[1]; i++) wanted.add(i);
      // Blocks from the first moved one on that are no longer there or no longer listed lose their paint.
      for (const i of b.painted) if (i >= from && !wanted.has(i)) this.collect(map, b, i, false);
    }
    for (const i of wanted) this.collect(map, b, i, inWindow(i));
    if (map.size) this.painter.set(map);
  }

  /** Adds a block's ranges (or none) to a repaint. */
  private collect(map: Map<number, AbstractRange[]>, b: BeatLines, i: number, paint: boolean): void {
    // A block never painted has nothing to clear.
    if (!paint && !b.painted.has(i)) return;
    const hits = paint && b.engine ? b.engine.blockHits(i) : [];
    map.set(
      docBlockKey(b.beat, i),
      hits.flatMap((h) => staticRangeAt(b.beat.adapter, i, h.start, h.end) ?? []),
    );
    if (paint) b.painted.add(i);
    else b.painted.delete(i);
  }

  private windowOf(b: BeatLines): [number, number] | null {
    if (!b.engine || !this.near.has(b.el)) return null;
    return visibleBlockWindow(b.beat.adapter, b.engine.blockCount, this.init.scroller);
  }

  private forget(b: BeatLines): void {
    this.queue.drop(b);
    b.engine?.dispose();
    const map = new Map<number, AbstractRange[]>();
    for (const i of b.painted) map.set(docBlockKey(b.beat, i), []);
    if (map.size) this.painter.set(map);
  }

  private countNow(): void {
    let n = 0;
    for (const b of this.lines.values()) n += b.count;
    this.init.onCount(n);
  }
}
