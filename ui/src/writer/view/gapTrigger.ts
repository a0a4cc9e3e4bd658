// The gap trigger: typing a chosen token (XXXX, TK or the writer's own)
// leaves a gap in the prose to fill later. A token that is not one repeated
// character must start a word, so "TK" inside "OUTKAST" stays text.

import { gapTokenNeedsBoundary } from "../model/gapToken";
import type { KeyPress } from "../editing/typedPunctuation";

export { gapToken, gapTokenNeedsBoundary, type GapTrigger } from "../model/gapToken";

// What may stand right before a token that needs a boundary.
const BOUNDARY = /[\s([{"'\u2018\u201C\u2014\u2013.,;:!?]/u;

/** Where the caret is when a key is typed. */
export interface GapCaret {
  collapsed: boolean;
  insideGap: boolean;
}

/**
 * Whether a typed key completes the token: answers how many typed characters
 * before the caret belong to it (and are removed for the gap), or null.
 * `before` is the paragraph's text up to the caret.
 */
export function gapCapture(press: KeyPress, before: string, token: string, caret: GapCaret): { deleteBefore: number } | null {
  if (token === "") return null;
  if (press.altKey || press.ctrlKey || press.metaKey) return null;
  if ([...press.key].length !== 1) return null;
  if (!caret.collapsed || caret.insideGap) return null;
  const last = token[token.length - 1];
  if (press.key.toLowerCase() !== last.toLowerCase()) return null;
  const typed = (before + press.key).toLowerCase();
  if (!typed.endsWith(token.toLowerCase())) return null;
  if (gapTokenNeedsBoundary(token)) {
    const start = before.length - (token.length - 1);
    const prev = start > 0 ? before[start - 1] : "";
    if (prev !== "" && !BOUNDARY.test(prev)) return null;
  }
  return { deleteBefore: token.length - 1 };
}
