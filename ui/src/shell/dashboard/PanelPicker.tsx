// The Dashboard's bar: whether the planner is connected, and the picker of the
// panels shown, whose chosen rows can be dragged into a new order.

import { useEffect, useRef, useState, type PointerEvent } from "react";
import { usePressOutside } from "../../kit/usePressOutside";
import {
  chosenText,
  DASHBOARD_PANELS,
  DRAG_ROW_PX,
  DRAG_START_PX,
  dragTarget,
  movePanel,
  panelLabel,
  togglePanel,
  type DashboardPanelId,
} from "../../schedule";

export interface PanelPickerProps {
  connected: boolean;
  /** The panels the window can show, in any order; the menu lists them in the picker's order. */
  offered: readonly DashboardPanelId[];
  chosen: readonly DashboardPanelId[];
  onChange(next: DashboardPanelId[]): void;
}

interface Drag {
  from: number;
  startY: number;
  dy: number;
  moving: boolean;
}

/** How far a chosen row slides while another is dragged from `from` to `to`. */
function slide(i: number, from: number, to: number): number {
  if (i === from) return 0;
  if (from < to && i > from && i <= to) return -DRAG_ROW_PX;
  if (to < from && i >= to && i < from) return DRAG_ROW_PX;
  return 0;
}

export function PanelPicker({ connected, offered, chosen, onChange }: PanelPickerProps) {
  const [open, setOpen] = useState(false);
  const [drag, setDrag] = useState<Drag | null>(null);
  const menu = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  // The click that ends a drag is not a toggle.
  const dropped = useRef(false);
  usePressOutside(menu, open, () => setOpen(false), { ignore: (t) => button.current?.contains(t) ?? false });

  useEffect(() => {
    if (!open) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.preventDefault();
      setOpen(false);
      button.current?.focus();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [open]);

  const others = DASHBOARD_PANELS.map(([id]) => id).filter((id) => offered.includes(id) && !chosen.includes(id));
  const target = drag?.moving ? dragTarget(drag.from, drag.dy, chosen.length) : null;

  const rowPointer = (i: number) => ({
    onPointerDown(e: PointerEvent<HTMLButtonElement>) {
      if (e.button !== 0 || chosen.length < 2) return;
      e.currentTarget.setPointerCapture?.(e.pointerId);
      setDrag({ from: i, startY: e.clientY, dy: 0, moving: false });
    },
    onPointerMove(e: PointerEvent<HTMLButtonElement>) {
      setDrag((d) => {
        if (!d || d.from !== i) return d;
        const dy = e.clientY - d.startY;
        return { ...d, dy, moving: d.moving || Math.abs(dy) >= DRAG_START_PX };
      });
    },
    onPointerUp() {
      if (drag?.moving) {
        dropped.current = true;
        onChange(movePanel(chosen, drag.from, dragTarget(drag.from, drag.dy, chosen.length)));
      }
      setDrag(null);
    },
    onPointerCancel: () => setDrag(null),
  });

  const toggle = (id: DashboardPanelId) => {
    if (dropped.current) {
      dropped.current = false;
      return;
    }
    onChange(togglePanel(chosen, id));
  };

  return (
    <div className="qm-dash-bar">
      <span
        className={`qm-dash-dot${connected ? " qm-dash-dot-on" : ""}`}
        title={connected ? "Connected to the planner" : "Waiting for the planner"}
      />
      {connected ? null : <span className="qm-dash-waiting">Waiting…</span>}
      <div className="qm-dash-picker">
        <button
          ref={button}
          type="button"
          className="qm-dash-picker-button"
          aria-haspopup="menu"
          aria-expanded={open}
          onClick={() => setOpen((o) => !o)}
        >
          <strong>Panels</strong> <span className="qm-dash-picker-chosen">{chosenText(chosen)}</span>
          {others.length > 0 ? <span className="qm-dash-picker-more">Add more</span> : null}
        </button>
        {open ? (
          <div ref={menu} className="qm-dash-menu" role="menu" aria-label="Panels">
            {chosen.map((id, i) => {
              const dragging = drag?.moving && drag.from === i;
              const dy = dragging ? drag.dy : target !== null && drag ? slide(i, drag.from, target) : 0;
              return (
                <button
                  key={id}
                  type="button"
                  role="menuitemcheckbox"
                  aria-checked="true"
                  className={`qm-dash-menu-row qm-dash-menu-chosen${dragging ? " qm-dash-menu-dragging" : ""}`}
                  style={dy ? { transform: `translateY(${dy}px)` } : undefined}
                  onClick={() => toggle(id)}
                  {...rowPointer(i)}
                >
                  <span className="qm-dash-check" aria-hidden="true">
                    ✓
                  </span>
                  {panelLabel(id)}
                  {chosen.length >= 2 ? <span className="qm-dash-reorder">Reorder</span> : null}
                </button>
              );
            })}
            {chosen.length > 0 && others.length > 0 ? <hr className="qm-dash-menu-rule" /> : null}
            {others.map((id) => (
              <button
                key={id}
                type="button"
                role="menuitemcheckbox"
                aria-checked="false"
                className="qm-dash-menu-row"
                onClick={() => toggle(id)}
              >
                <span className="qm-dash-check" aria-hidden="true" />
                {panelLabel(id)}
              </button>
            ))}
          </div>
        ) : null}
      </div>
    </div>
  );
}
