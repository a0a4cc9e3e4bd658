// The popover of a right-click on a misspelled word: suggestions once they
// arrive (they are made in the worker, so the editor never waits), and "Add
// to Dictionary".

import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import "./spellPopover.css";

export interface SpellPopoverProps {
  /** Where the word is on screen: below it, or above it when the window has no room below. */
  at: { left: number; top: number; above: number };
  suggestions: Promise<string[]>;
  onChoose(suggestion: string): void;
  onAdd(): void;
  onClose(): void;
  /** Shown under the spelling part (a Line Editing flag on the same word). */
  children?: ReactNode;
}

export function SpellPopover({ at, suggestions, onChoose, onAdd, onClose, children }: SpellPopoverProps) {
  const ref = useRef<HTMLDivElement>(null);
  const [list, setList] = useState<string[] | null>(null);
  useEffect(() => {
    let live = true;
    void suggestions.then((s) => live && setList(s));
    return () => {
      live = false;
    };
  }, [suggestions]);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const box = el.getBoundingClientRect();
    if (box.bottom > window.innerHeight - 8) el.style.top = `${Math.max(8, at.above - box.height)}px`;
    if (box.right > window.innerWidth - 8) el.style.left = `${Math.max(8, window.innerWidth - 8 - box.width)}px`;
  }, [at, list]);
  useEffect(() => {
    const onPress = (e: MouseEvent) => {
      if (ref.current && e.target instanceof Node && !ref.current.contains(e.target)) onClose();
    };
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && onClose();
    document.addEventListener("mousedown", onPress, true);
    document.addEventListener("keydown", onKey, true);
    return () => {
      document.removeEventListener("mousedown", onPress, true);
      document.removeEventListener("keydown", onKey, true);
    };
  }, [onClose]);
  const row = (label: string, run: () => void, className = "qm-spell-row") => (
    <button key={label} type="button" className={className} role="menuitem" onMouseDown={(e) => e.preventDefault()} onClick={run}>
      {label}
    </button>
  );
  // On the page's body: an editor's sheet may be a containing block that would move a fixed popover.
  return createPortal(
    <div className="qm-spell-pop" ref={ref} role="menu" aria-label="Spelling" style={{ left: at.left, top: at.top }}>
      <div className="qm-spell-title">Spelling</div>
      {list === null ? <div className="qm-spell-note">Checking…</div> : null}
      {list?.length === 0 ? <div className="qm-spell-note">No suggestions</div> : null}
      {list?.map((s) => row(s, () => onChoose(s), "qm-spell-row qm-spell-suggestion"))}
      <div className="qm-spell-sep" />
      {row("Add to Dictionary", onAdd)}
      {children ? (
        <>
          <div className="qm-spell-sep" />
          {children}
        </>
      ) : null}
    </div>,
    document.body,
  );
}
