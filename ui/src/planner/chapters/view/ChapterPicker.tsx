// The chapter chooser popover: a field, the matching chapters, a row to
// create the typed name, the rename offer and a remove row. Up and Down move
// the highlight; Enter takes it; Escape, a press outside or a scroll closes.

import { useEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import { chooserRows, enterRow, type ChooserRow } from "../model/chapterChooser";
import "./chapters.css";

/** Props of the chapter chooser. */
export interface ChapterPickerProps {
  names: readonly string[];
  current: string | null;
  colorOf: (chapter: string) => string;
  allowCreate: boolean;
  canRename?: (from: string, to: string) => boolean;
  /** The label of the remove or reset row, or null. */
  removeLabel: string | null;
  /** Where it opens, in window pixels (its left edge is kept between 8 px and the window width − 328 px). */
  anchor: { left: number; top: number; above?: boolean };
  /** A chapter was taken or created. */
  onPick: (chapter: string, created: boolean) => void;
  onRename?: (from: string, to: string) => void;
  onRemove?: () => void;
  onClose: () => void;
}

/** The chapter chooser. */
export function ChapterPicker(props: ChapterPickerProps) {
  const [typed, setTyped] = useState("");
  const [highlight, setHighlight] = useState(-1);
  const box = useRef<HTMLDivElement>(null);
  const close = useRef(props.onClose);
  close.current = props.onClose;
  const rows = useMemo(
    () =>
      chooserRows({
        typed,
        names: props.names,
        current: props.current,
        allowCreate: props.allowCreate,
        canRename: props.canRename,
        removeLabel: props.removeLabel,
      }),
    [typed, props.names, props.current, props.allowCreate, props.canRename, props.removeLabel],
  );

  useEffect(() => {
    const onDown = (e: MouseEvent) => {
      if (box.current && !box.current.contains(e.target as Node)) close.current();
    };
    const onScroll = (e: Event) => {
      if (box.current && e.target instanceof Node && box.current.contains(e.target)) return;
      close.current();
    };
    document.addEventListener("mousedown", onDown);
    window.addEventListener("scroll", onScroll, true);
    return () => {
      document.removeEventListener("mousedown", onDown);
      window.removeEventListener("scroll", onScroll, true);
    };
  }, []);

  const take = (row: ChooserRow | null) => {
    if (!row) return;
    if (row.kind === "chapter") props.onPick(row.name, false);
    else if (row.kind === "create") props.onPick(row.name, true);
    else if (row.kind === "rename") props.onRename?.(row.from, row.to);
    else props.onRemove?.();
    props.onClose();
  };

  const width = typeof window === "undefined" ? 1280 : window.innerWidth;
  const style: CSSProperties = {
    left: Math.max(8, Math.min(props.anchor.left, width - 328)),
    top: props.anchor.top,
    transform: props.anchor.above ? "translateY(-100%)" : undefined,
  };

  return (
    <div className="qm-chooser" ref={box} style={style} role="listbox">
      <input
        className="qm-chooser-field"
        autoFocus
        placeholder="Chapter name…"
        value={typed}
        onChange={(e) => {
          setTyped(e.target.value);
          setHighlight(-1);
        }}
        onKeyDown={(e) => {
          if (e.key === "ArrowDown") {
            e.preventDefault();
            setHighlight((h) => Math.min(rows.length - 1, h + 1));
          } else if (e.key === "ArrowUp") {
            e.preventDefault();
            setHighlight((h) => Math.max(0, h - 1));
          } else if (e.key === "Enter") {
            e.preventDefault();
            take(enterRow(rows, highlight));
          } else if (e.key === "Escape") {
            e.preventDefault();
            props.onClose();
          }
        }}
      />
      <div className="qm-chooser-rows">
        {rows.map((row, i) => (
          <button
            type="button"
            key={`${row.kind}-${"name" in row ? row.name : row.label}`}
            className={`qm-chooser-row qm-chooser-${row.kind}${i === highlight ? " is-highlighted" : ""}`}
            onMouseEnter={() => setHighlight(i)}
            onClick={() => take(row)}
            title={row.kind === "rename" ? "Renames the chapter for every card in it." : undefined}
          >
            {row.kind === "chapter" ? (
              <>
                <span className="qm-chooser-dot" style={{ background: props.colorOf(row.name) }} />
                <span className="qm-chooser-name">{row.name}</span>
                {row.current ? <span className="qm-chooser-tick">✓</span> : null}
              </>
            ) : (
              row.label
            )}
          </button>
        ))}
      </div>
    </div>
  );
}
