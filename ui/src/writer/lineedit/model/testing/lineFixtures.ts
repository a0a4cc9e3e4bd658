// Builders for the engine's tests and benchmarks: options with every check
// on, blocks from plain strings, a fix applied to its text, and a scheduler
// the test drives by hand.

import type { LineBlock } from "../blockText";
import { LINE_CHECK_IDS, type LineCheckId } from "../lineChecks";
import type { LineFix } from "../lineHit";
import type { LineScheduler } from "../lineScheduler";
import type { LineOptions } from "../scanContext";

/** Every check on, nothing silenced, British spelling, no house style. */
export function lineOptions(over: Partial<LineOptions> & { off?: readonly LineCheckId[] } = {}): LineOptions {
  const { off = [], ...rest } = over;
  return {
    checks: new Set(LINE_CHECK_IDS.filter((id) => !off.includes(id))),
    ignore: new Set(),
    allow: new Set(),
    names: [],
    lang: "en-GB",
    house: { quotes: "any", ellipsis: "any", dash: "any" },
    ...rest,
  };
}

/** Paragraphs from strings; a string starting "# " is a heading. */
export function paragraphs(...texts: string[]): LineBlock[] {
  return texts.map((t) => (t.startsWith("# ") ? { text: t.slice(2), heading: true } : { text: t, heading: false }));
}

/** The text with the fix made. */
export function applyFix(text: string, fix: LineFix): string {
  return text.slice(0, fix.start) + fix.replacement + text.slice(fix.end);
}

/** A scheduler whose clock, timers and idle callbacks move only when the test says. */
export class HandScheduler implements LineScheduler {
  time = 0;
  /** How far the clock moves each time the engine reads it, to stand for work done. */
  tick = 0;
  private timers: { at: number; run: () => void; live: boolean }[] = [];
  private idles: { run: () => void; live: boolean }[] = [];

  now(): number {
    this.time += this.tick;
    return this.time;
  }
  timer(ms: number, run: () => void): () => void {
    const t = { at: this.time + ms, run, live: true };
    this.timers.push(t);
    return () => (t.live = false);
  }
  idle(run: () => void): () => void {
    const t = { run, live: true };
    this.idles.push(t);
    return () => (t.live = false);
  }
  /** Moves the clock on, firing the timers that fall due. */
  advance(ms: number): void {
    this.time += ms;
    for (const t of this.timers.filter((x) => x.live && x.at <= this.time)) {
      t.live = false;
      t.run();
    }
    this.timers = this.timers.filter((x) => x.live);
  }
  /** Runs one idle callback; false when none waits. */
  runIdle(): boolean {
    const next = this.idles.find((x) => x.live);
    this.idles = this.idles.filter((x) => x.live && x !== next);
    if (!next) return false;
    next.live = false;
    next.run();
    return true;
  }
}
