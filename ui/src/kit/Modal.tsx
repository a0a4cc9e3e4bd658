// A modal card over a blurred, darkened backdrop, drawn on top of the page.
// A click on the backdrop or Escape dismisses it when the caller allows
// that; otherwise only the card's own buttons close it. The main choice
// takes the focus, and Tab stays inside the card.

import { useEffect, useId, useRef, type KeyboardEvent, type ReactNode } from "react";
import { FOCUSABLE, keepTabInside } from "./focusTrap";
import "./modal.css";

/** Props of `Modal`. */
export interface ModalProps {
  /** The card's title, read out as its name. */
  title: ReactNode;
  /** A line under the title (a file name), or nothing. */
  subtitle?: ReactNode;
  /** Called on a backdrop click, Escape or the × button; without it only the card's buttons close it. */
  onDismiss?: () => void;
  /** Shows a × button in the corner (needs `onDismiss`). */
  closeButton?: boolean;
  /** Card width in pixels (default 440). */
  width?: number;
  /** "alert" for a card that interrupts with something to decide. */
  role?: "dialog" | "alertdialog";
  className?: string;
  children?: ReactNode;
}

/** A modal card over the page. */
export function Modal({ title, subtitle, onDismiss, closeButton, width = 440, role = "dialog", className, children }: ModalProps) {
  const titleId = useId();
  const card = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const before = document.activeElement as HTMLElement | null;
    // The main choice takes the focus, else the first control of the card other than its ×.
    const controls = [...(card.current?.querySelectorAll<HTMLElement>(FOCUSABLE) ?? [])];
    const first =
      controls.find((c) => c.hasAttribute("data-autofocus")) ??
      controls.find((c) => c.classList.contains("qm-button-primary")) ??
      controls.find((c) => !c.classList.contains("qm-modal-close"));
    (first ?? card.current)?.focus();
    return () => {
      if (before && typeof before.focus === "function" && document.contains(before)) before.focus();
    };
  }, []);

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === "Escape" && onDismiss) {
      e.stopPropagation();
      onDismiss();
      return;
    }
    keepTabInside(e, card.current);
  };

  return (
    <div
      className="qm-modal-backdrop"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onDismiss?.();
      }}
    >
      <div
        ref={card}
        className={className ? `qm-modal ${className}` : "qm-modal"}
        role={role}
        aria-modal="true"
        aria-labelledby={titleId}
        tabIndex={-1}
        style={{ width }}
        onKeyDown={onKeyDown}
      >
        {closeButton && onDismiss ? (
          <button type="button" className="qm-modal-close" aria-label="Close" onClick={onDismiss}>
            ×
          </button>
        ) : null}
        <h2 id={titleId} className="qm-modal-title">
          {title}
        </h2>
        {subtitle ? <p className="qm-modal-subtitle">{subtitle}</p> : null}
        <div className="qm-modal-body">{children}</div>
      </div>
    </div>
  );
}
