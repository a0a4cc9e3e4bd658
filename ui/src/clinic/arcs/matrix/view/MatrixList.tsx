// The Matrix's rows, drawn only while within 400 px of the visible part of
// the list: group headers and arc rows in one virtual list, each measured as
// drawn, so a panel of hundreds of arcs opens and scrolls at once.

import { useEffect, useRef, type ReactNode } from "react";
import { observeElementOffset, observeElementRect, useVirtualizer, type Virtualizer } from "@tanstack/react-virtual";

/** How far beyond the visible part rows are drawn, in px. */
export const DRAWN_MARGIN = 400;

/** One item of the list: a group header or an arc row. */
export interface MatrixItem {
  key: string;
  kind: "group" | "row";
  draw(): ReactNode;
}

export interface MatrixListProps {
  items: readonly MatrixItem[];
  /** The key of the item to bring to the middle, once it is listed. */
  revealKey: string | null;
  onRevealed(): void;
}

const estimate = (item: MatrixItem | undefined) => (item?.kind === "group" ? 56 : 230);

// The list counts as 400 px taller on both sides than it is, so what lies that near is drawn too.
function widenedRect(instance: Virtualizer<HTMLDivElement, Element>, cb: (rect: { width: number; height: number }) => void) {
  return observeElementRect(instance, (rect) => cb({ width: rect.width, height: rect.height + 2 * DRAWN_MARGIN }));
}
function widenedOffset(instance: Virtualizer<HTMLDivElement, Element>, cb: (offset: number, isScrolling: boolean) => void) {
  return observeElementOffset(instance, (offset, scrolling) => cb(Math.max(0, offset - DRAWN_MARGIN), scrolling));
}

export function MatrixList({ items, revealKey, onRevealed }: MatrixListProps) {
  const scroller = useRef<HTMLDivElement>(null);
  const virtual = useVirtualizer<HTMLDivElement, Element>({
    count: items.length,
    getScrollElement: () => scroller.current,
    estimateSize: (i) => estimate(items[i]),
    getItemKey: (i) => items[i].key,
    observeElementRect: widenedRect,
    observeElementOffset: widenedOffset,
    // Before the list is laid out (and in tests) it counts as one screen.
    initialRect: { width: 1400, height: 900 },
    overscan: 0,
    // An item not laid out yet (no height) keeps its estimate.
    measureElement: (el, _entry, instance) => {
      const h = el.getBoundingClientRect().height;
      return h > 0 ? h : estimate(items[instance.indexFromElement(el)]);
    },
  });

  useEffect(() => {
    if (revealKey === null) return;
    const index = items.findIndex((i) => i.key === revealKey);
    const el = scroller.current;
    if (index < 0 || !el) return;
    const m = virtual.measurementsCache[index];
    if (m) el.scrollTop = Math.max(0, m.start + m.size / 2 - el.clientHeight / 2);
    onRevealed();
  }, [revealKey, items, virtual, onRevealed]);

  return (
    <div className="qm-arcs-matrix" ref={scroller}>
      <div className="qm-arcs-matrix-inner" style={{ height: virtual.getTotalSize() }}>
        {virtual.getVirtualItems().map((v) => (
          <div
            key={v.key}
            data-index={v.index}
            ref={virtual.measureElement}
            className="qm-arcs-matrix-item"
            style={{ transform: `translateY(${v.start}px)` }}
          >
            {items[v.index].draw()}
          </div>
        ))}
      </div>
    </div>
  );
}
