// A button with the small menu it opens below it; a press outside, a scroll
// of the page around it or Escape closes it. The menu is drawn over the
// page, so a row that scrolls sideways does not cut it off. The Matrix's
// menus (order, groups, roles, group options, New arc) all open this way.

import { useCallback, useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { usePressOutside } from "../../../../kit/usePressOutside";

const GAP = 4;
const EDGE = 8;

/** Where the menu goes: under the button, kept on screen, above it when there is no room below. */
function menuPlace(button: DOMRect, menu: { width: number; height: number }): CSSProperties {
  const left = Math.max(EDGE, Math.min(button.left, window.innerWidth - menu.width - EDGE));
  const below = button.bottom + GAP;
  const fitsBelow = below + menu.height <= window.innerHeight - EDGE;
  const top = fitsBelow || button.top - GAP - menu.height < EDGE ? below : button.top - GAP - menu.height;
  return { position: "fixed", left, top };
}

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
  const button = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<CSSProperties>({ position: "fixed", visibility: "hidden" });
  const close = useCallback(() => setOpen(false), []);
  const inMenu = useCallback((target: Node) => menu.current?.contains(target) ?? false, []);
  usePressOutside(ref, open, close, { ignore: inMenu });
  useLayoutEffect(() => {
    if (!open || !button.current || !menu.current) return;
    const box = menu.current.getBoundingClientRect();
    setPlace(menuPlace(button.current.getBoundingClientRect(), { width: box.width, height: box.height }));
  }, [open]);
  // Scrolling the list or the row under the menu would leave it floating away from its button.
  useEffect(() => {
    if (!open) return;
    const onScroll = (e: Event) => {
      if (e.target instanceof Node && menu.current?.contains(e.target)) return;
      close();
    };
    window.addEventListener("scroll", onScroll, true);
    return () => window.removeEventListener("scroll", onScroll, true);
  }, [open, close]);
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
        ref={button}
        type="button"
        className={className ?? "qm-arcs-button"}
        title={title}
        aria-label={ariaLabel}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => {
          if (!open) {
            onOpen?.();
            setPlace({ position: "fixed", visibility: "hidden" });
          }
          setOpen(!open);
        }}
      >
        {label}
      </button>
      {open &&
        createPortal(
          <div ref={menu} className={`qm-arcs-menu ${menuClassName ?? ""}`} role="menu" style={place}>
            {children(close)}
          </div>,
          document.body,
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
