// What a writer can do with one flag: read why it is there, take the fix,
// allow it here, stop flagging its kind, or turn its check off.

import { useEffect, useRef } from "react";
import { createPortal } from "react-dom";
import { usePressOutside } from "../../../kit/usePressOutside";
import { lineCheckLabel, type LineHit } from "../model";
import { LineFlagDetails, type LineFlagActions } from "./LineFlagDetails";

export type { LineFlagActions };

export interface LineFlagPopoverProps {
  hit: LineHit;
  at: { x: number; y: number };
  actions: LineFlagActions;
  onClose(): void;
}

export function LineFlagPopover({ hit, at, actions, onClose }: LineFlagPopoverProps) {
  const box = useRef<HTMLDivElement>(null);
  usePressOutside(box, true, onClose);
  useEffect(() => {
    const key = (e: KeyboardEvent) => {
      if (e.key === "Escape") {
        e.preventDefault();
        onClose();
      }
    };
    document.addEventListener("keydown", key, true);
    box.current?.querySelector("button")?.focus();
    return () => {
      document.removeEventListener("keydown", key, true);
    };
  }, [onClose]);

  const label = lineCheckLabel(hit.check);
  const left = Math.min(at.x, window.innerWidth - 332);
  const top = Math.min(at.y + 14, window.innerHeight - 240);
  // Drawn over the whole page, so an editor's sheet never clips it.
  return createPortal(
    <div className="qm-line-popover" role="dialog" aria-label={`Line Editing · ${label}`} ref={box} style={{ left, top }}>
      <LineFlagDetails hit={hit} actions={actions} onDone={onClose} />
    </div>,
    document.body,
  );
}
