// Rows of a short list dragged onto each other to reorder it: the row being
// dragged and the row under the pointer, with the handlers a row carries.

import { useState, type DragEvent } from "react";

/** What the rows of one list share while one of them is dragged. */
export interface RowDrag<K> {
  dragging: K | null;
  setDragging(key: K | null): void;
  /** The dragged row dropped on another. */
  onMove(from: K, to: K): void;
}

/** The drag state and handlers of one row; a row that is not `enabled` (being edited) cannot be dragged. */
export function useRowReorder<K>(key: K, drag: RowDrag<K>, enabled: boolean) {
  const [over, setOver] = useState(false);
  const rowProps = {
    draggable: enabled,
    onDragStart(e: DragEvent) {
      if (!enabled) {
        e.preventDefault();
        return;
      }
      drag.setDragging(key);
      e.dataTransfer?.setData("text/plain", String(key));
      if (e.dataTransfer) e.dataTransfer.effectAllowed = "move";
    },
    onDragEnd: () => drag.setDragging(null),
    onDragOver(e: DragEvent) {
      if (drag.dragging === null || drag.dragging === key) return;
      e.preventDefault();
      setOver(true);
    },
    onDragLeave: () => setOver(false),
    onDrop(e: DragEvent) {
      e.preventDefault();
      setOver(false);
      if (drag.dragging !== null && drag.dragging !== key) drag.onMove(drag.dragging, key);
      drag.setDragging(null);
    },
  };
  return { over, dragged: drag.dragging === key, rowProps };
}
