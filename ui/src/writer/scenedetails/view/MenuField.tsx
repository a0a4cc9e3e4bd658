// A labelled value of the scene details that opens a small menu under it;
// Escape and a press outside close the menu, never the Beat Writer.

import { useCallback, useRef, useState, type ReactNode } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";

/** A labelled value that opens a small menu under it. */
export function MenuField({
  label,
  value,
  title,
  className,
  children,
}: {
  /** The small capital label before the value; none for a value that names itself. */
  label?: string;
  value: ReactNode;
  title: string;
  /** A class for the menu under the value. */
  className?: string;
  children: (close: () => void) => ReactNode;
}) {
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLSpanElement>(null);
  const close = useCallback(() => setOpen(false), []);
  usePressOutside(box, open, close);
  return (
    <span
      className="sd-field"
      ref={box}
      onKeyDown={(e) => {
        // Escape closes the open menu, not the Beat Writer.
        if (open && e.key === "Escape") {
          e.preventDefault();
          e.stopPropagation();
          close();
        }
      }}
    >
      {label ? <span className="sd-label">{label}</span> : null}
      <button type="button" className="sd-value" title={title} aria-expanded={open} onClick={() => setOpen((o) => !o)}>
        {value}
      </button>
      {open ? <div className={`bw-popup sd-menu ${className ?? ""}`}>{children(close)}</div> : null}
    </span>
  );
}
