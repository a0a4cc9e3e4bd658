// The incremental Line Editing engine over one beat's blocks. Each block
// keeps what it read, its counts toward the whole-scan facts and its flags,
// cached by its text, the scan settings, the state handed in by the block
// before it and the facts it read. An edit rescans its block and goes on to
// the next only while the state handed on differs; when a whole-scan fact
// flips, the other blocks that read it are rescanned in idle slices.

import { readBlock, type BlockText, type LineBlock } from "./blockText";
import type { LineHit } from "./lineHit";
import { keepsHit, sameScanSettings, scanSettingsOf } from "./lineOptions";
import { LINE_EDIT_QUIET_MS, LINE_EDIT_SLICE_MS, type LineScheduler } from "./lineScheduler";
import { scanBlock, type BlockResult } from "./scanBlock";
import { START_STATE, sameCarry, type CarryState, type LineOptions, type ScanFacts, type ScanSettings } from "./scanContext";
import { blockCounts, factsOf, readsEllipsisMajority, readsTense, sumCounts, type BlockCounts } from "./wholeScan";

/**
 * Reads the editor's blocks. `dirty` names the blocks typed in since the last
 * read (null when the structure may have changed), so an adapter may read
 * only those again.
 */
export type LineBlockSource = (dirty: ReadonlySet<number> | null) => readonly LineBlock[];

/** What changed in a pass, for the painter. */
export interface LineChange {
  /** Blocks whose flags may differ: replace their ranges. */
  readonly blocks: readonly number[];
  /** Blocks were added or removed, so later blocks moved: repaint from the first of `blocks` on. */
  readonly moved: boolean;
}

/** The blocks scanned by the latest pass, and how many wait for idle time. */
export interface LinePassReport {
  readonly scanned: readonly number[];
  readonly waiting: number;
}

interface Entry {
  readonly text: string;
  readonly heading: boolean;
  readonly read: BlockText;
  readonly counts: BlockCounts;
  readonly ellipsisReader: boolean;
  readonly tenseReader: boolean;
  result: BlockResult | null;
  carryIn: CarryState;
  factsRead: ScanFacts;
  settingsVersion: number;
  shown: readonly LineHit[] | null;
  shownIndex: number;
}

function entryOf(b: LineBlock): Entry {
  const read = readBlock(b);
  const counts = blockCounts(read);
  return {
    text: b.text,
    heading: b.heading,
    read,
    counts,
    ellipsisReader: readsEllipsisMajority(read),
    tenseReader: readsTense(counts),
    result: null,
    carryIn: START_STATE,
    factsRead: { ellipsisMajority: null, pastTold: false },
    settingsVersion: -1,
    shown: null,
    shownIndex: -1,
  };
}

const sameBlock = (e: Entry, b: LineBlock) => e.text === b.text && e.heading === b.heading;

/** True when a fact the block reads has changed since it was scanned. */
function factsStale(e: Entry, facts: ScanFacts): boolean {
  return (
    (e.ellipsisReader && e.factsRead.ellipsisMajority !== facts.ellipsisMajority) ||
    (e.tenseReader && e.factsRead.pastTold !== facts.pastTold)
  );
}

/** Keeps the entries of blocks whose text is unchanged at the start and end, and reads the rest anew; `head` is the first block that differs. */
function reconcile(old: readonly Entry[], blocks: readonly LineBlock[]): { entries: Entry[]; head: number } {
  let head = 0;
  while (head < old.length && head < blocks.length && sameBlock(old[head], blocks[head])) head++;
  let tail = 0;
  while (tail < old.length - head && tail < blocks.length - head && sameBlock(old[old.length - 1 - tail], blocks[blocks.length - 1 - tail]))
    tail++;
  const middle = blocks.slice(head, blocks.length - tail).map(entryOf);
  return { entries: [...old.slice(0, head), ...middle, ...old.slice(old.length - tail)], head };
}

export interface LineEditEngineInit {
  readonly source: LineBlockSource;
  readonly scheduler: LineScheduler;
  readonly options: LineOptions;
  /** Called after every pass and idle slice that may have changed flags. */
  readonly onChange?: (change: LineChange) => void;
}

/** One beat's Line Editing: call `input` on each key press, `scanNow` on opening the beat. */
export class LineEditEngine {
  private entries: Entry[] = [];
  private options: LineOptions;
  private settings: ScanSettings;
  private settingsVersion = 0;
  private facts: ScanFacts = factsOf(sumCounts([]));
  private dirty = new Set<number>();
  private structureDirty = true;
  private cancelTimer: (() => void) | null = null;
  private cancelIdle: (() => void) | null = null;
  private waiting: Entry[] = [];
  private report: LinePassReport = { scanned: [], waiting: 0 };
  private disposed = false;

  constructor(private readonly init: LineEditEngineInit) {
    this.options = init.options;
    this.settings = scanSettingsOf(init.options);
  }

  /** A key press in `block` (or an edit that may add or remove blocks): the block is read again after the quiet time. */
  input(block?: number): void {
    if (block === undefined) this.structureDirty = true;
    else this.dirty.add(block);
    this.cancelTimer?.();
    this.cancelTimer = this.init.scheduler.timer(LINE_EDIT_QUIET_MS, () => {
      this.cancelTimer = null;
      this.scanNow();
    });
  }

  /** New options: what only filters flags repaints at once; what changes the checks rescans every block. */
  setOptions(options: LineOptions): void {
    const rescan = !sameScanSettings(this.options, options);
    this.options = options;
    for (const e of this.entries) e.shown = null;
    if (rescan) {
      this.settings = scanSettingsOf(options);
      this.settingsVersion++;
      this.scanNow();
    } else {
      this.emit(
        this.entries.map((_, i) => i),
        false,
      );
    }
  }

  /** Reads the blocks and rescans what changed now (on opening the beat, or when the timer fires). */
  scanNow(): void {
    if (this.disposed) return;
    this.cancelTimer?.();
    this.cancelTimer = null;
    const dirty = this.structureDirty ? null : this.dirty;
    const before = this.entries.length;
    const { entries, head } = reconcile(this.entries, this.init.source(dirty));
    this.entries = entries;
    const moved = before !== entries.length;
    this.dirty = new Set();
    this.structureDirty = false;
    this.facts = factsOf(sumCounts(this.entries.map((e) => e.counts)));

    const scanned: number[] = [];
    const waiting: Entry[] = [];
    let carry = START_STATE;
    this.entries.forEach((e, i) => {
      const current = e.result !== null && e.settingsVersion === this.settingsVersion && sameCarry(e.carryIn, carry);
      if (!current) {
        this.scan(e, carry);
        scanned.push(i);
      } else if (factsStale(e, this.facts)) {
        waiting.push(e);
      }
      carry = e.result!.carry;
    });
    this.setWaiting(waiting);
    this.report = { scanned, waiting: waiting.length };
    const changed = moved ? this.entries.map((_, i) => i).filter((i) => i >= head) : scanned;
    if (changed.length > 0 || moved) this.emit(changed, moved);
  }

  /** How many blocks the latest pass read. */
  get blockCount(): number {
    return this.entries.length;
  }

  /** The flags to show, in block order. */
  hits(): LineHit[] {
    return this.entries.flatMap((_, i) => this.blockHits(i));
  }

  /** The flags to show in one block. */
  blockHits(index: number): readonly LineHit[] {
    const e = this.entries[index];
    if (!e?.result) return [];
    if (e.shown === null || e.shownIndex !== index) {
      e.shown = e.result.hits.filter((h) => keepsHit(this.options, h)).map((h) => ({ ...h, block: index }));
      e.shownIndex = index;
    }
    return e.shown;
  }

  /** The blocks the latest pass scanned and how many wait for idle time. */
  get lastPass(): LinePassReport {
    return this.report;
  }

  /** The whole-scan facts as of the latest pass. */
  get scanFacts(): ScanFacts {
    return this.facts;
  }

  dispose(): void {
    this.disposed = true;
    this.cancelTimer?.();
    this.cancelIdle?.();
    this.waiting = [];
  }

  private scan(e: Entry, carry: CarryState): void {
    e.result = scanBlock(e.read, { settings: this.settings, facts: this.facts, carry });
    e.carryIn = carry;
    e.factsRead = this.facts;
    e.settingsVersion = this.settingsVersion;
    e.shown = null;
  }

  private setWaiting(waiting: Entry[]): void {
    this.waiting = waiting;
    this.cancelIdle?.();
    this.cancelIdle = waiting.length > 0 ? this.init.scheduler.idle(() => this.idleSlice()) : null;
  }

  /** Rescans blocks whose facts went stale until the slice's time is up; the state they hand on does not read the facts. */
  private idleSlice(): void {
    this.cancelIdle = null;
    // Typing since the pass: its offsets may be stale, and the next pass lists the waiting blocks again.
    if (this.cancelTimer) return;
    const { scheduler } = this.init;
    const start = scheduler.now();
    const changed: number[] = [];
    while (this.waiting.length > 0 && scheduler.now() - start < LINE_EDIT_SLICE_MS) {
      const e = this.waiting.shift()!;
      const index = this.entries.indexOf(e);
      if (index < 0 || !e.result || !factsStale(e, this.facts)) continue;
      this.scan(e, e.carryIn);
      changed.push(index);
    }
    this.report = { ...this.report, waiting: this.waiting.length };
    if (this.waiting.length > 0) this.cancelIdle = scheduler.idle(() => this.idleSlice());
    if (changed.length > 0) this.emit(changed, false);
  }

  private emit(blocks: readonly number[], moved: boolean): void {
    this.init.onChange?.({ blocks, moved });
  }
}
