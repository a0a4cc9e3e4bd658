// "Zoom: choose a size": the drawn map's size as a percentage, with Fit and
// the sizes it offers, the current one ticked.

import { useRef, useState } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import { ZOOM_SIZES, isCurrentSize } from "../model";

export interface ZoomControlProps {
  percent: number;
  onFit(): void;
  onSize(size: number): void;
}

export function ZoomControl({ percent, onFit, onSize }: ZoomControlProps) {
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  usePressOutside(ref, open, () => setOpen(false));
  return (
    <div className="qm-locmap-zoom" ref={ref}>
      <button type="button" className="qm-button" title="Zoom: choose a size" aria-expanded={open} onClick={() => setOpen(!open)}>
        {Math.round(percent)} %
      </button>
      {open && (
        <div className="qm-locmap-zoommenu" role="menu">
          <button
            type="button"
            role="menuitem"
            onClick={() => {
              onFit();
              setOpen(false);
            }}
          >
            Fit
          </button>
          {ZOOM_SIZES.map((size) => (
            <button
              key={size}
              type="button"
              role="menuitemradio"
              aria-checked={isCurrentSize(percent, size)}
              onClick={() => {
                onSize(size);
                setOpen(false);
              }}
            >
              <span className="qm-locmap-tick">{isCurrentSize(percent, size) ? "✓" : ""}</span>
              {size} %
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
