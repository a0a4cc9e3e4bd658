// Beat markers in a live editor: wrapping the selected phrase in one marker
// span, taking a marker out again, and finding the marker under the pointer.
// A marker is one span, so a phrase can be tagged only when one span can hold
// it: its two ends lie in the same element (one paragraph, one style).

import {
  GAP_CLASS,
  MARKER_CLASS,
  MARKER_COLOR_ATTR,
  MARKER_INSTANCE_ATTR,
  MARKER_LABEL_ATTR,
  MARKER_TARGET_ATTR,
  MARKER_TYPE_ATTR,
  mintMarkerInstanceId,
} from "../../model";

/** What a marker points at: the tagged item's id, a short label and its colour. */
export interface MarkerTarget {
  id: string;
  label: string;
  color: string;
  subtype?: string;
}

/** Shown when the selected phrase cannot be held by one marker. */
export const CROSSES_ELEMENTS = "Select text within one paragraph and one style to tag it.";

const BLOCKS = "p, div, h1, h2, h3, h4, h5, h6, ul, ol, li, blockquote, hr";

function elementOf(node: Node): Element | null {
  return node.nodeType === Node.ELEMENT_NODE ? (node as Element) : node.parentElement;
}

/** True when `range` selects some text inside `root` that one marker span can wrap. */
export function canWrapRange(range: Range, root: Element): boolean {
  if (range.collapsed || range.toString().trim() === "") return false;
  const start = elementOf(range.startContainer);
  const end = elementOf(range.endContainer);
  if (!start || start !== end || start === root || !root.contains(start)) return false;
  if (start.closest(`.${GAP_CLASS}`)) return false;
  return range.cloneContents().querySelector(BLOCKS) === null;
}

/**
 * Wraps `range` in a marker of `type` pointing at `target` and leaves `range`
 * collapsed just after it; null (and nothing changed) when it cannot be wrapped.
 */
export function applyMarker(
  range: Range,
  root: Element,
  type: string,
  target: MarkerTarget,
  now: number = Date.now(),
): HTMLSpanElement | null {
  if (!canWrapRange(range, root)) return null;
  const span = root.ownerDocument.createElement("span");
  span.className = `${MARKER_CLASS} bm-${type}`;
  span.setAttribute(MARKER_TYPE_ATTR, type);
  span.setAttribute(MARKER_TARGET_ATTR, target.id);
  span.setAttribute(MARKER_LABEL_ATTR, target.label);
  span.setAttribute(MARKER_COLOR_ATTR, target.color);
  span.setAttribute(MARKER_INSTANCE_ATTR, mintMarkerInstanceId(now));
  span.appendChild(range.extractContents());
  range.insertNode(span);
  // Extracting can leave empty text nodes at either side.
  for (const side of [span.previousSibling, span.nextSibling]) {
    if (side?.nodeType === Node.TEXT_NODE && side.textContent === "") side.remove();
  }
  range.setStartAfter(span);
  range.collapse(true);
  return span;
}

/** The marker with instance id `instanceId` in `root`, if any. */
export function markerByInstance(root: Element, instanceId: string): HTMLElement | null {
  for (const el of root.querySelectorAll<HTMLElement>(`span.${MARKER_CLASS}`)) {
    if (el.getAttribute(MARKER_INSTANCE_ATTR) === instanceId) return el;
  }
  return null;
}

/** Replaces the marker `instanceId` by its children and merges the text around them; false when no such marker. */
export function removeMarker(root: Element, instanceId: string): boolean {
  const el = markerByInstance(root, instanceId);
  const parent = el?.parentNode;
  if (!el || !parent) return false;
  el.replaceWith(...el.childNodes);
  parent.normalize();
  return true;
}

/** The innermost marker holding `node` inside `root`, if any. */
export function markerAt(root: Element, node: Node | null): HTMLElement | null {
  const el = node ? elementOf(node) : null;
  const marker = el?.closest<HTMLElement>(`span.${MARKER_CLASS}`) ?? null;
  return marker && root.contains(marker) && marker !== root ? marker : null;
}
