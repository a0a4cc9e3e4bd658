// Who holds an object along the story: spans of one holder over columns
// (scenes, or story days). "Lost" and "Destroyed" end the span where they
// happen; a new holder ends the span just before and starts its own; the
// last span runs to the object's last column.

import type { ObjectEvent } from "./objectRecord";

/** One tagged scene as custody reads it, at its column. */
export interface CustodyStep {
  column: number;
  event: ObjectEvent | null;
  holder: string | null;
}

export interface CustodySpan {
  holder: string;
  from: number;
  to: number;
}

/** The spans of one object's steps, given in column order. */
export function custodySpans(steps: readonly CustodyStep[]): CustodySpan[] {
  const spans: CustodySpan[] = [];
  let open = null as { holder: string; from: number } | null;
  for (const s of steps) {
    if (s.holder !== null && s.holder !== open?.holder) {
      if (open) spans.push({ holder: open.holder, from: open.from, to: Math.max(open.from, s.column - 1) });
      open = { holder: s.holder, from: s.column };
    }
    if (s.event === "lost" || s.event === "destroyed") {
      if (open) spans.push({ holder: open.holder, from: open.from, to: s.column });
      open = null;
    }
  }
  const last = steps[steps.length - 1];
  if (open && last) spans.push({ holder: open.holder, from: open.from, to: last.column });
  return spans;
}

/** Story-day columns: each day in use, in order, and the column of each day. */
export function dayColumns(days: Iterable<number | null>): Map<number, number> {
  const sorted = [...new Set([...days].filter((d): d is number => d !== null))].sort((a, b) => a - b);
  return new Map(sorted.map((d, i) => [d, i]));
}
