// The gap trigger: typing a chosen token (XXXX, TK or the writer's own)
// leaves a gap in the prose to fill later. A token that is not one repeated
// character must start a word, so "TK" inside "OUTKAST" stays text.

import type { KeyPress } from "./typedPunctuation";

/** The trigger setting of the writing settings. */
export type GapTrigger = "xxxx" | "tk" | "custom";

/** The token a trigger setting types: "XXXX", "TK", or the trimmed custom text; "" switches capture off. */
export function gapToken(trigger: GapTrigger | string, custom: string | null | undefined): string {
  if (trigger === "xxxx") return "XXXX";
  if (trigger === "tk") return "TK";
  if (trigger === "custom") return (custom ?? "").trim();
  return "";
}

/** True when a token must follow a word boundary: any token that is not one character repeated. */
export function gapTokenNeedsBoundary(token: string): boolean {
  const chars = [...token];
  return chars.length > 0 && chars.some((c) => c.toLowerCase() !== chars[0].toLowerCase());
}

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
