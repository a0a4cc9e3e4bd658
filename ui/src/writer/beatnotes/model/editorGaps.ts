// The panel's changes to the prose in the editor itself, so the writer's
// caret, undo and the checks' caches survive: filling and opening gaps,
// taking a deleted note's gap or markers out, and the gap notes that follow.

import type { StickyNote } from "../../../planner/model";
import {
  GAP_ATTR,
  GAP_CLASS,
  GAP_LABEL_ATTR,
  MARKER_CLASS,
  MARKER_TARGET_ATTR,
  fillGapEl,
  gapContextFromHtml,
  isFilledGap,
  unfillGapEl,
} from "../../model";
import { markGapNotes } from "./beatNotes";

function gaps(root: ParentNode): Element[] {
  return [...root.querySelectorAll(`span.${GAP_CLASS}`)].filter((g) => g.getAttribute(GAP_ATTR));
}

/** The gap with that id in the prose, or null. */
export function gapIn(root: ParentNode, gapId: string): Element | null {
  return gaps(root).find((g) => g.getAttribute(GAP_ATTR) === gapId) ?? null;
}

/** A gap as its note shows it: open, filled with words, or gone from the prose; its label and the words around it. */
export type GapView =
  | { state: "gone" }
  | { state: "open" | "filled"; label: string; words: string; before: string; after: string; moreBefore: boolean; moreAfter: boolean };

/** The gap with that id as its note shows it, with `n` words of context on each side. */
export function gapView(root: HTMLElement, gapId: string, n = 8): GapView {
  const g = gapIn(root, gapId);
  if (!g) return { state: "gone" };
  // One word more on each side tells whether the context is cut short there.
  const wide = gapContextFromHtml(root.innerHTML, gapId, n + 1);
  const before = wide.before.split(" ").filter(Boolean);
  const after = wide.after.split(" ").filter(Boolean);
  const filled = isFilledGap(g);
  return {
    state: filled ? "filled" : "open",
    label: g.getAttribute(GAP_LABEL_ATTR) ?? "",
    words: filled ? (g.textContent ?? "") : "",
    before: before.slice(-n).join(" "),
    after: after.slice(0, n + 1).join(" "),
    moreBefore: before.length > n,
    moreAfter: after.length > n + 1,
  };
}

/** The number of open gaps other than `gapId` that carry `label`. */
export function otherOpenGapsNamed(root: ParentNode, gapId: string, label: string): number {
  if (label.trim() === "") return 0;
  return gaps(root).filter((g) => g.getAttribute(GAP_ATTR) !== gapId && !isFilledGap(g) && g.getAttribute(GAP_LABEL_ATTR) === label).length;
}

/** Fills the open gap `gapId` (and, with `alsoLabel`, every open gap of that label) with the words; the ids filled. */
export function fillGaps(root: ParentNode, gapId: string, words: string, alsoLabel: string | null): string[] {
  const filled: string[] = [];
  for (const g of gaps(root)) {
    if (isFilledGap(g)) continue;
    const id = g.getAttribute(GAP_ATTR) as string;
    if (id !== gapId && !(alsoLabel && g.getAttribute(GAP_LABEL_ATTR) === alsoLabel)) continue;
    fillGapEl(g, words);
    filled.push(id);
  }
  return filled;
}

/** Opens the filled gap again; false when it is not there or not filled. */
export function unfillGap(root: ParentNode, gapId: string): boolean {
  const g = gapIn(root, gapId);
  if (!g || !isFilledGap(g)) return false;
  unfillGapEl(g);
  return true;
}

/** Takes a gap out: a filled one leaves its words as text, an open one goes with the zero-width space after it. */
export function removeGap(root: ParentNode, gapId: string): boolean {
  const g = gapIn(root, gapId);
  if (!g) return false;
  if (isFilledGap(g)) {
    g.replaceWith(g.ownerDocument.createTextNode(g.textContent ?? ""));
  } else {
    const before = g.previousSibling;
    const after = g.nextSibling;
    if (after && after.nodeType === 3 && after.nodeValue?.startsWith("\u200B")) after.nodeValue = after.nodeValue.slice(1);
    // A gap typed between two spaces leaves one of them, not both.
    if (before?.nodeType === 3 && after?.nodeType === 3 && /\s$/.test(before.nodeValue ?? "") && /^\s/.test(after.nodeValue ?? "")) {
      after.nodeValue = (after.nodeValue ?? "").slice(1);
    }
    g.remove();
  }
  return true;
}

/** Unwraps every marker of the note; true when there was one. */
export function removeMarkers(root: ParentNode, noteId: string): boolean {
  const hits = [...root.querySelectorAll(`span.${MARKER_CLASS}`)].filter((m) => m.getAttribute(MARKER_TARGET_ATTR) === noteId);
  for (const m of hits) m.replaceWith(...m.childNodes);
  return hits.length > 0;
}

/** Sets or clears a gap's label in the prose. */
export function labelGap(root: ParentNode, gapId: string, label: string): boolean {
  const g = gapIn(root, gapId);
  if (!g) return false;
  const text = label.trim();
  if (text) g.setAttribute(GAP_LABEL_ATTR, text);
  else g.removeAttribute(GAP_LABEL_ATTR);
  g.setAttribute("title", isFilledGap(g) ? (text ? `Filled gap: ${text}` : "Filled gap") : text);
  if (!isFilledGap(g) && !text) g.removeAttribute("title");
  return true;
}

/**
 * Writes the words into the gap of a gap note (and, with `alsoSame`, into
 * every open gap of its label); when any was filled, its note and the notes
 * of the other gaps filled are marked done.
 */
export function replaceGapOfNote(
  root: ParentNode,
  notes: readonly StickyNote[],
  note: StickyNote,
  words: string,
  alsoSame: boolean,
): { notes: StickyNote[]; filled: string[] } {
  if (note.kind !== "gap" || typeof note.gapId !== "string" || words.trim() === "") return { notes: [...notes], filled: [] };
  const label = gapIn(root, note.gapId)?.getAttribute(GAP_LABEL_ATTR) ?? null;
  const filled = fillGaps(root, note.gapId, words.trim(), alsoSame ? label : null);
  return { notes: filled.length > 0 ? markGapNotes(notes, filled, true) : [...notes], filled };
}
