// A flag as the engine reports it, in offsets of its block's text, and the
// sink the checks write flags into.

import type { LineCheckId } from "./lineChecks";

export interface LineFix {
  readonly label: string;
  readonly start: number;
  readonly end: number;
  /** Empty to delete the range. */
  readonly replacement: string;
}

/** One flag: offsets are into the text of block `block`. */
export interface LineHit {
  readonly check: LineCheckId;
  readonly block: number;
  readonly start: number;
  readonly end: number;
  readonly text: string;
  readonly key: string;
  /** The block text from 24 characters before the flag to 24 after it. */
  readonly ctx: string;
  readonly explain: string;
  readonly fix?: LineFix;
}

/** A flag within its block, before the block's place is known. */
export type BlockHit = Omit<LineHit, "block">;

const CTX = 24;

/** Collects one block's flags. */
export class HitSink {
  readonly hits: BlockHit[] = [];
  constructor(private readonly text: string) {}

  add(check: LineCheckId, start: number, end: number, key: string, explain: string, fix?: LineFix): void {
    const t = this.text;
    this.hits.push({
      check,
      start,
      end,
      text: t.slice(start, end),
      key,
      ctx: t.slice(Math.max(0, start - CTX), Math.min(t.length, end + CTX)),
      explain,
      ...(fix ? { fix } : {}),
    });
  }
}

/** A fix that replaces `start`..`end`. */
export function fixOf(label: string, start: number, end: number, replacement: string): LineFix {
  return { label, start, end, replacement };
}
