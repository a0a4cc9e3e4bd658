// The ordering step: the chapter's cards in a row of tiles, the new ones
// marked, dragged into the order they are read in.

import { useRef, useState } from "react";
import { moveOrderItem, orderingDropIndex, orderingExplanation, orderingHeading, type OrderItem } from "../model/chapterConflict";
import "./chapters.css";

/** Props of the reading-order dialog. */
export interface ReadingOrderDialogProps {
  /** The chapter (or stack) name. */
  name: string;
  items: readonly OrderItem[];
  /** The first item is the chapter's main card and stays first. */
  fixedFirst: boolean;
  /** The card was only filed into a chapter, not added to a stack. */
  filed: boolean;
  onDone: (items: OrderItem[]) => void;
  onCancel: () => void;
}

/** The reading-order dialog. */
export function ReadingOrderDialog({ name, items, fixedFirst, filed, onDone, onCancel }: ReadingOrderDialogProps) {
  const [order, setOrder] = useState<OrderItem[]>(() => [...items]);
  const [dragging, setDragging] = useState<number | null>(null);
  const row = useRef<HTMLDivElement>(null);
  const targetOf = (clientX: number) => {
    const el = row.current;
    if (!el) return 0;
    return orderingDropIndex(clientX, el.getBoundingClientRect().left, el.scrollLeft, order.length, fixedFirst);
  };
  return (
    <div className="qm-modal-backdrop qm-ch-modal" onMouseDown={(e) => e.target === e.currentTarget && onCancel()}>
      <div className="qm-modal qm-order" role="dialog" aria-label={orderingHeading(name, filed)}>
        <h2 className="qm-modal-title">{orderingHeading(name, filed)}</h2>
        <p className="qm-modal-text">{orderingExplanation(name, items, fixedFirst, filed)}</p>
        <div
          className="qm-order-row"
          ref={row}
          onDragOver={(e) => {
            if (dragging === null) return;
            e.preventDefault();
          }}
          onDrop={(e) => {
            if (dragging === null) return;
            e.preventDefault();
            e.stopPropagation();
            setOrder((cur) => moveOrderItem(cur, dragging, targetOf(e.clientX), fixedFirst));
            setDragging(null);
          }}
        >
          {order.map((it, i) => {
            const fixed = fixedFirst && i === 0;
            return (
              <div
                key={it.key}
                className={`qm-order-tile${it.isNew ? " is-new" : ""}${fixed ? " is-fixed" : ""}${dragging === i ? " is-dragging" : ""}`}
                draggable={!fixed}
                onDragStart={(e) => {
                  if (fixed) return;
                  e.stopPropagation();
                  e.dataTransfer?.setData("text/plain", it.key);
                  setDragging(i);
                }}
                onDragEnd={() => setDragging(null)}
              >
                <span className="qm-order-badge">{it.isNew ? "NEW" : fixed ? "MAIN CARD" : `#${i + 1}`}</span>
                <span className="qm-order-label">{it.label !== "" ? it.label : "Untitled"}</span>
                {fixed ? null : (
                  <span className="qm-order-grip" aria-hidden="true">
                    ⠿
                  </span>
                )}
              </div>
            );
          })}
        </div>
        <div className="qm-modal-actions">
          <button type="button" className="qm-btn" onClick={onCancel}>
            Cancel
          </button>
          <button type="button" className="qm-btn qm-btn-primary" onClick={() => onDone(order)}>
            Done
          </button>
        </div>
      </div>
    </div>
  );
}
