// The Pages toolbar's layout menu: the script paper for a screenplay or play,
// the book layout for a book.

import { useEffect, useRef, useState } from "react";
import { BookLayoutPanel } from "./BookLayoutPanel";
import { ScriptPaperPanel } from "./ScriptPaperPanel";
import type { ScriptPaperId } from "../../exchange";

/** A toolbar button that opens the layout panel under it; a click outside or Escape closes it. */
export function PagesLayoutMenu({
  script,
  paper,
  onPaper,
}: {
  script: boolean;
  paper?: ScriptPaperId;
  onPaper?(paper: ScriptPaperId): void;
}) {
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    if (!open) return;
    const down = (e: MouseEvent) => {
      if (box.current && !box.current.contains(e.target as Node)) setOpen(false);
    };
    const key = (e: KeyboardEvent) => {
      if (e.key === "Escape") setOpen(false);
    };
    document.addEventListener("mousedown", down);
    document.addEventListener("keydown", key);
    return () => {
      document.removeEventListener("mousedown", down);
      document.removeEventListener("keydown", key);
    };
  }, [open]);
  return (
    <span className="qm-layout-menu" ref={box}>
      <button type="button" aria-expanded={open} aria-haspopup="dialog" onClick={() => setOpen(!open)}>
        {script ? "Paper" : "Layout"} ▾
      </button>
      {open ? (
        <span className="qm-layout-popover" role="dialog" aria-label={script ? "Script paper" : "Book layout"}>
          {script ? <ScriptPaperPanel paper={paper} onChange={onPaper} /> : <BookLayoutPanel />}
        </span>
      ) : null}
    </span>
  );
}
