// The temperature colours of a step without a Beat Key, cold to hot, as the
// Heatmap view reads them. Choosing the colour it has already clears it.

import { useRef } from "react";
import { createPortal } from "react-dom";
import { usePressOutside } from "../../../../kit/usePressOutside";
import { ARC_TEMP_COLORS, type AnchorBox } from "../model";
import "./beatkeys.css";

/** Props of `TemperatureMenu`. */
export interface TemperatureMenuProps {
  anchor: AnchorBox;
  current: string | null;
  /** The chosen colour, or null to clear it. */
  onChoose: (color: string | null) => void;
  onClose: () => void;
}

const COLD_TO_HOT = [...ARC_TEMP_COLORS].reverse();
const MENU_WIDTH = 200;
/** Room the menu needs below its anchor before it opens above instead. */
const MENU_HEIGHT = 120;

/** The temperature menu of a note card. */
export function TemperatureMenu({ anchor, current, onChoose, onClose }: TemperatureMenuProps) {
  const box = useRef<HTMLDivElement>(null);
  usePressOutside(box, true, onClose, { onScroll: true });
  const choose = (color: string | null) => {
    onChoose(color);
    onClose();
  };
  const viewW = typeof window === "undefined" ? 1280 : window.innerWidth;
  const viewH = typeof window === "undefined" ? 800 : window.innerHeight;
  const down = anchor.bottom + 4 + MENU_HEIGHT <= viewH - 8;
  const now = current?.toLowerCase() ?? null;
  return createPortal(
    <div
      ref={box}
      className="qm-temp-menu"
      role="menu"
      aria-label="Temperature colour"
      style={{
        left: Math.max(8, Math.min(anchor.left, viewW - MENU_WIDTH - 8)),
        width: MENU_WIDTH,
        ...(down ? { top: anchor.bottom + 4 } : { bottom: viewH - anchor.top + 4 }),
      }}
      onKeyDown={(e) => {
        if (e.key === "Escape") {
          e.stopPropagation();
          onClose();
        }
      }}
    >
      <div className="qm-temp-head">Cold → Hot</div>
      <div className="qm-temp-sub">Heatmap view</div>
      <div className="qm-temp-swatches">
        {COLD_TO_HOT.map((c) => (
          <button
            type="button"
            role="menuitemradio"
            aria-checked={c === now}
            aria-label={c}
            key={c}
            className={`qm-temp-swatch${c === now ? " is-current" : ""}`}
            style={{ background: c }}
            onClick={() => choose(c === now ? null : c)}
          />
        ))}
      </div>
      <button type="button" role="menuitem" className="qm-temp-clear" onClick={() => choose(null)}>
        Clear colour
      </button>
    </div>,
    document.body,
  );
}
