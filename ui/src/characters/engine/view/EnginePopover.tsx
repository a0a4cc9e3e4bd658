// A small menu under the control that opened it, closed by a press outside or Escape.

import { useRef, type ReactNode } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";

export interface EnginePopoverProps {
  label: string;
  className?: string;
  onClose(): void;
  children: ReactNode;
}

export function EnginePopover({ label, className, onClose, children }: EnginePopoverProps) {
  const ref = useRef<HTMLDivElement>(null);
  usePressOutside(ref, true, onClose);
  return (
    <div
      ref={ref}
      role="menu"
      aria-label={label}
      className={`qm-engine-popover${className ? ` ${className}` : ""}`}
      onClick={(e) => e.stopPropagation()}
      onKeyDown={(e) => {
        if (e.key === "Escape") {
          e.stopPropagation();
          onClose();
        }
      }}
    >
      {children}
    </div>
  );
}
