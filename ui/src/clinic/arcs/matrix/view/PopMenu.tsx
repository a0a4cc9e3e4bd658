// A button with the small menu it opens below it; a press outside or Escape
// closes it. The Matrix's menus (order, groups, roles, group options) all
// open this way.

import { useCallback, useRef, useState, type ReactNode } from "react";
import { usePressOutside } from "../../../../kit/usePressOutside";

export interface PopMenuProps {
  label: ReactNode;
  title?: string;
  className?: string;
  /** The menu's own class, for its width. */
  menuClassName?: string;
  ariaLabel?: string;
  /** The menu's content; `close` shuts it. */
  children(close: () => void): ReactNode;
  /** Opens at once (a field that must be used first). */
  startOpen?: boolean;
  onOpen?(): void;
}

export function PopMenu({ label, title, className, menuClassName, ariaLabel, children, startOpen, onOpen }: PopMenuProps) {
  const [open, setOpen] = useState(startOpen === true);
  const ref = useRef<HTMLDivElement>(null);
  const close = useCallback(() => setOpen(false), []);
  usePressOutside(ref, open, close);
  return (
    <div
      className="qm-arcs-pop"
      ref={ref}
      onKeyDown={(e) => {
        if (e.key === "Escape" && open) {
          e.stopPropagation();
          close();
        }
      }}
    >
      <button
        type="button"
        className={className ?? "qm-arcs-button"}
        title={title}
        aria-label={ariaLabel}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => {
          if (!open) onOpen?.();
          setOpen(!open);
        }}
      >
        {label}
      </button>
      {open && (
        <div className={`qm-arcs-menu ${menuClassName ?? ""}`} role="menu">
          {children(close)}
        </div>
      )}
    </div>
  );
}

/** One item of a menu: a label, a line under it, a tick. */
export function MenuItem(props: {
  label: ReactNode;
  detail?: ReactNode;
  title?: string;
  checked?: boolean;
  disabled?: boolean;
  danger?: boolean;
  onChoose(): void;
}) {
  return (
    <button
      type="button"
      role={props.checked === undefined ? "menuitem" : "menuitemcheckbox"}
      aria-checked={props.checked}
      className={`qm-arcs-menu-item${props.danger ? " is-danger" : ""}`}
      title={props.title}
      disabled={props.disabled}
      onClick={props.onChoose}
    >
      <span className="qm-arcs-menu-tick" aria-hidden>
        {props.checked ? "✓" : ""}
      </span>
      <span className="qm-arcs-menu-text">
        <span>{props.label}</span>
        {props.detail && <span className="qm-arcs-menu-detail">{props.detail}</span>}
      </span>
    </button>
  );
}
