// Work over the beats off the screen, done in idle time: each slice runs
// tasks until its time is up (at least one), so a long manuscript is checked
// without the page missing frames.

import { LINE_EDIT_SLICE_MS, type LineScheduler } from "../../lineedit/model";

export class IdleQueue<T> {
  private items: T[] = [];
  private cancel: (() => void) | null = null;

  constructor(
    private readonly scheduler: LineScheduler,
    private readonly run: (item: T) => void,
    private readonly sliceMs = LINE_EDIT_SLICE_MS,
  ) {}

  /** Queues items (each at most once) behind those waiting. */
  push(items: Iterable<T>): void {
    for (const item of items) if (!this.items.includes(item)) this.items.push(item);
    this.wake();
  }

  /** Takes an item out (it was done sooner, or went away). */
  drop(item: T): void {
    const i = this.items.indexOf(item);
    if (i >= 0) this.items.splice(i, 1);
  }

  get waiting(): number {
    return this.items.length;
  }

  clear(): void {
    this.items = [];
    this.cancel?.();
    this.cancel = null;
  }

  private wake(): void {
    if (this.cancel || this.items.length === 0) return;
    this.cancel = this.scheduler.idle(() => this.slice());
  }

  private slice(): void {
    this.cancel = null;
    const start = this.scheduler.now();
    do {
      const item = this.items.shift();
      if (item === undefined) break;
      this.run(item);
    } while (this.items.length > 0 && this.scheduler.now() - start < this.sliceMs);
    this.wake();
  }
}
