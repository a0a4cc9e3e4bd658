// The grid: a column per character shown (photo, name, connections), a row
// per motivation type, and in each cell that character's entries of it —
// each a toggle for the selection with a delete that asks first — and
// "Add motivation".

import { useState, type CSSProperties } from "react";
import { characterColor, chipInk } from "../../../kit/palettes";
import { MOTIVATION_TYPES, type ProfileEntry } from "../../model";
import type { LinkEntry, MatrixRow } from "../../matrixmodel";
import { ColumnPhoto } from "./ColumnPhoto";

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

function EntryButton(
  props: { char: string; type: string; entry: ProfileEntry; selected: boolean } & Pick<MatrixGridProps, "onToggle" | "onDelete">,
) {
  const [asking, setAsking] = useState(false);
  const id = String(props.entry.id);
  const text = typeof props.entry.text === "string" ? props.entry.text : "";
  if (asking) {
    return (
      <div className="qm-cmm-entry qm-cmm-entry-ask" role="group" aria-label="Delete?">
        <span>Delete?</span>
        <button type="button" className="qm-cmm-mini" onClick={() => props.onDelete(props.char, id)}>
          Yes
        </button>
        <button type="button" className="qm-cmm-mini" onClick={() => setAsking(false)}>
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
      <button type="button" className="qm-cmm-x" aria-label="Delete motivation" onClick={() => setAsking(true)}>
        ×
      </button>
    </div>
  );
}

function AddMotivation({ onAdd }: { onAdd(text: string): void }) {
  const [open, setOpen] = useState(false);
  if (!open) {
    return (
      <button type="button" className="qm-cmm-add" onClick={() => setOpen(true)}>
        Add motivation
      </button>
    );
  }
  const finish = (text: string | null) => {
    setOpen(false);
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

const countTitle = (n: number) => (n === 1 ? "1 connection" : `${n} connections`);

/** The matrix of characters against motivation types. */
export function MatrixGrid(p: MatrixGridProps) {
  const selected = new Set(p.cells.map((c) => cellKey(c.char, c.entryId)));
  const style = { "--qm-cmm-cols": p.columns.length } as CSSProperties;
  return (
    <div className="qm-cmm-grid" role="table" aria-label="Motivation matrix" style={style}>
      <div className="qm-cmm-grid-row qm-cmm-grid-headrow" role="row">
        <div className="qm-cmm-rowhead" role="columnheader" />
        {p.columns.map((name) => {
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
      </div>
      {p.rows.map((row, r) => {
        const type = MOTIVATION_TYPES[r];
        return (
          <div key={row.type} className="qm-cmm-grid-row" role="row">
            <div className="qm-cmm-rowhead" role="rowheader" title={type.desc}>
              <span className="qm-cmm-dot" style={{ background: type.color }} />
              {type.label}
            </div>
            {row.cells.map((entries, col) => {
              const char = p.columns[col];
              return (
                <div key={char} className="qm-cmm-cell" role="cell">
                  {entries.map((entry) => (
                    <EntryButton
                      key={String(entry.id)}
                      char={char}
                      type={row.type}
                      entry={entry}
                      selected={selected.has(cellKey(char, entry.id))}
                      onToggle={p.onToggle}
                      onDelete={p.onDelete}
                    />
                  ))}
                  <AddMotivation onAdd={(text) => p.onAdd(char, row.type, text)} />
                </div>
              );
            })}
          </div>
        );
      })}
    </div>
  );
}
