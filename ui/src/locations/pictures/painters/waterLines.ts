// The lines several water kinds share: the animated current lines of
// rivers and deltas, and the beach line along a shore. The water painters
// know their paths and shores and register how to draw them here.

import { n2 } from "./format";
import type { PainterFrame } from "./painterTypes";

type Lines = (kind: string, frame: PainterFrame, style: string | null) => string;

const flows = new Map<string, Lines>();
const shores = new Map<string, Lines>();

/** Seconds of one cycle of the current lines at a water speed; none for still water. */
export function flowDuration(cur: number): number | null {
  // Still (or unknown) water has no current to animate, and 2.8 / 0 would be no number at all.
  if (!(cur > 0)) return null;
  return Math.max(0.5, 2.8 / cur);
}

/** The style that marks a line as animated, so the composer moves it to the live layer. */
export function flowStyle(cur: number): string | null {
  const d = flowDuration(cur);
  return d === null ? null : `animation:flow ${n2(d).replace(/\.?0+$/, "")}s linear infinite`;
}

/** Lets a water painter draw the current lines of its kinds. */
export function registerFlowLines(kind: string, draw: Lines): void {
  flows.set(kind, draw);
}

/** Lets a water painter draw the beach line of its kinds. */
export function registerShoreLine(kind: string, draw: Lines): void {
  shores.set(kind, draw);
}

/** The current lines of a kind at the water speed `cur`; nothing for still water or a kind without a current. */
export function flowLines(kind: string, frame: PainterFrame, cur: number): string {
  const style = flowStyle(cur);
  const draw = flows.get(kind);
  return style && draw ? draw(kind, frame, style) : "";
}

/** The beach line of a kind, or nothing. */
export function shoreLine(kind: string, frame: PainterFrame): string {
  return shores.get(kind)?.(kind, frame, null) ?? "";
}
