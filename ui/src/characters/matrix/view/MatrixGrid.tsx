// The grid: a column per character shown (photo, name, connections), a row
// per motivation type, and in each cell that character's entries of it —
// each a toggle for the selection with a delete that asks first — and
// "Add motivation".

import { useLayoutEffect, useRef, useState, type CSSProperties } from "react";
import { characterColor, chipInk } from "../../../kit/palettes";
import { MOTIVATION_TYPES, type ProfileEntry } from "../../model";
import type { LinkEntry, MatrixRow } from "../../matrixmodel";
import { ColumnPhoto } from "./ColumnPhoto";
import { COLUMN_WIDTH, ROW_HEAD_WIDTH, columnWindow } from "../model/columnWindow";

export interface MatrixGridProps {
  columns: readonly string[];
  rows: readonly MatrixRow[];
  connections: ReadonlyMap<string, number>;
  photos: Readonly<Record<string, string>>;
  colors: Readonly<Record<string, string>>;
  cells: readonly LinkEntry[];
  onToggle(cell: LinkEntry): void;
  onDelete(char: string, entryId: string): void;
  onAdd(char: string, type: string, text: string): void;
  onPhoto(char: string, dataUrl: string): void;
}

const cellKey = (char: string, id: unknown) => `${char}\u0000${String(id)}`;

// The grid keeps which entry asks "Delete?" and which cell is adding, so a
// large cast's hundreds of entries and cells draw without state of their own.
interface EntryProps extends Pick<MatrixGridProps, "onToggle" | "onDelete"> {
  char: string;
  type: string;
  entry: ProfileEntry;
  selected: boolean;
  asking: boolean;
  onAsk(asking: boolean): void;
}

function EntryButton(props: EntryProps) {
  const id = String(props.entry.id);
  const text = typeof props.entry.text === "string" ? props.entry.text : "";
  if (props.asking) {
    return (
      <div className="qm-cmm-entry qm-cmm-entry-ask" role="group" aria-label="Delete?">
        <span>Delete?</span>
        <button type="button" className="qm-cmm-mini" onClick={() => props.onDelete(props.char, id)}>
          Yes
        </button>
        <button type="button" className="qm-cmm-mini" onClick={() => props.onAsk(false)}>
          No
        </button>
      </div>
    );
  }
  return (
    <div className="qm-cmm-entry" data-selected={props.selected || undefined}>
      <button
        type="button"
        className="qm-cmm-entry-text"
        aria-pressed={props.selected}
        onClick={() => props.onToggle({ char: props.char, type: props.type, entryId: id })}
      >
        {text}
      </button>
      <button type="button" className="qm-cmm-x" aria-label="Delete motivation" onClick={() => props.onAsk(true)}>
        ×
      </button>
    </div>
  );
}

function AddMotivation({ open, onOpen, onAdd }: { open: boolean; onOpen(open: boolean): void; onAdd(text: string): void }) {
  if (!open) {
    return (
      <button type="button" className="qm-cmm-add" onClick={() => onOpen(true)}>
        Add motivation
      </button>
    );
  }
  const finish = (text: string | null) => {
    onOpen(false);
    if (text !== null && text.trim() !== "") onAdd(text);
  };
  return (
    <input
      className="qm-cmm-input"
      placeholder="Add…"
      aria-label="Add motivation"
      autoFocus
      onKeyDown={(e) => {
        if (e.key === "Enter") finish(e.currentTarget.value);
        else if (e.key === "Escape") finish(null);
      }}
      onBlur={(e) => finish(e.currentTarget.value)}
    />
  );
}

/** The columns beyond the drawn ones, as one empty span. */
function Gap({ span }: { span: number }) {
  return span > 0 ? <div className="qm-cmm-gap" aria-hidden style={{ gridColumn: `span ${span}` }} /> : null;
}

/** The columns near the scroller's view, drawn again only when that window moves. */
function useColumnWindow(count: number) {
  const ref = useRef<HTMLDivElement>(null);
  const [view, setView] = useState(() => columnWindow(count, 0, 0));
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const measure = () => {
      const next = columnWindow(count, el.scrollLeft, el.clientWidth);
      setView((v) => (v.first === next.first && v.last === next.last ? v : next));
    };
    measure();
    el.addEventListener("scroll", measure, { passive: true });
    const watch = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(measure);
    watch?.observe(el);
    return () => {
      el.removeEventListener("scroll", measure);
      watch?.disconnect();
    };
  }, [count]);
  return { ref, ...view };
}

const countTitle = (n: number) => (n === 1 ? "1 connection" : `${n} connections`);

/** The matrix of characters against motivation types. */
export function MatrixGrid(p: MatrixGridProps) {
  const [asking, setAsking] = useState<string | null>(null);
  const [adding, setAdding] = useState<string | null>(null);
  const { ref, first, last } = useColumnWindow(p.columns.length);
  const selected = new Set(p.cells.map((c) => cellKey(c.char, c.entryId)));
  const shown = p.columns.slice(first, last);
  const after = p.columns.length - last;
  const style = {
    gridTemplateColumns: `${ROW_HEAD_WIDTH}px repeat(${p.columns.length}, ${COLUMN_WIDTH}px)`,
  } as CSSProperties;
  return (
    <div className="qm-cmm-gridscroll" ref={ref}>
      <div className="qm-cmm-grid" role="table" aria-label="Motivation matrix" style={style}>
        <div className="qm-cmm-grid-row qm-cmm-grid-headrow" role="row">
          <div className="qm-cmm-rowhead" role="columnheader" />
          <Gap span={first} />
          {shown.map((name) => {
            const color = characterColor(name, p.colors);
            const n = p.connections.get(name) ?? 0;
            return (
              <div key={name} className="qm-cmm-colhead" role="columnheader" data-char={name}>
                <ColumnPhoto name={name} photo={p.photos[name] ?? null} color={color} onPhoto={(url) => p.onPhoto(name, url)} />
                <span className="qm-cmm-colname" style={{ background: color, color: chipInk(color) }}>
                  {name}
                </span>
                <span className="qm-cmm-colcount" title={countTitle(n)}>
                  {n}
                </span>
              </div>
            );
          })}
          <Gap span={after} />
        </div>
        {p.rows.map((row, r) => {
          const type = MOTIVATION_TYPES[r];
          return (
            <div key={row.type} className="qm-cmm-grid-row" role="row">
              <div className="qm-cmm-rowhead" role="rowheader" title={type.desc}>
                <span className="qm-cmm-dot" style={{ background: type.color }} />
                {type.label}
              </div>
              <Gap span={first} />
              {row.cells.slice(first, last).map((entries, i) => {
                const char = p.columns[first + i];
                const addKey = cellKey(char, row.type);
                return (
                  <div key={char} className="qm-cmm-cell" role="cell">
                    {entries.map((entry) => {
                      const key = cellKey(char, entry.id);
                      return (
                        <EntryButton
                          key={String(entry.id)}
                          char={char}
                          type={row.type}
                          entry={entry}
                          selected={selected.has(key)}
                          asking={asking === key}
                          onAsk={(ask) => setAsking(ask ? key : null)}
                          onToggle={p.onToggle}
                          onDelete={p.onDelete}
                        />
                      );
                    })}
                    <AddMotivation
                      open={adding === addKey}
                      onOpen={(open) => setAdding(open ? addKey : null)}
                      onAdd={(text) => p.onAdd(char, row.type, text)}
                    />
                  </div>
                );
              })}
              <Gap span={after} />
            </div>
          );
        })}
      </div>
    </div>
  );
}
