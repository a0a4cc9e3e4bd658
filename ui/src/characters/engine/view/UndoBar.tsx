// The bar that follows a removed entry for 6000 ms with "Undo".

import { useEffect } from "react";

/** How long the undo bar stays. */
export const UNDO_BAR_MS = 6000;

export interface UndoBarProps {
  text: string;
  onUndo(): void;
  onExpire(): void;
}

export function UndoBar({ text, onUndo, onExpire }: UndoBarProps) {
  useEffect(() => {
    const t = setTimeout(onExpire, UNDO_BAR_MS);
    return () => clearTimeout(t);
  }, [onExpire, text]);
  return (
    <div className="qm-engine-undo" role="status">
      <span>{text}</span>
      <button type="button" className="qm-engine-link" onClick={onUndo}>
        Undo
      </button>
    </div>
  );
}
