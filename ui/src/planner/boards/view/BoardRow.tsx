// One row of the Boards popover: a book (cover, kicker, name, words, style)
// or a backstage board, with its drag handle, in-place rename and buttons.

import { useEffect, useRef, useState, type DragEvent } from "react";

// A click waits this long for a second one, so a double-click renames without switching first.
const CLICK_WAIT_MS = 250;

/** What a row shows. */
export interface BoardRowData {
  id: string;
  name: string;
  active: boolean;
  backstage: boolean;
  /** "<kicker> <n>" of a book. */
  kicker: string;
  words: number;
  styleLabel: string;
  /** A picture of the cover that is already on this computer, else null. */
  cover: string | null;
  initial: string;
}

/** What a row can do. */
export interface BoardRowActions {
  onSwitch(id: string): void;
  onRename(id: string, name: string): void;
  onToggleBackstage(id: string): void;
  /** The pencil (books) or "Rename board" (backstage). */
  onSettings(id: string): void;
  onDelete?(id: string): void;
  onDragStart(id: string): void;
  onDrop(targetId: string): void;
}

const BACKSTAGE_ON = "Backstage: this board stays in Develop and never goes into your manuscript. Click to bring it on stage.";
const BACKSTAGE_OFF =
  "Move backstage: for characters, places and research. The board stays in Develop and never goes into your manuscript.";

/** A book's or backstage board's row. */
export function BoardRow({ row, actions, draggable }: { row: BoardRowData; actions: BoardRowActions; draggable: boolean }) {
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState(row.name);
  const [over, setOver] = useState(false);
  const clickTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (clickTimer.current !== null) clearTimeout(clickTimer.current);
    },
    [],
  );
  const cancelClick = () => {
    if (clickTimer.current !== null) clearTimeout(clickTimer.current);
    clickTimer.current = null;
  };

  const finish = (save: boolean) => {
    setEditing(false);
    if (save && draft.trim() !== "" && draft.trim() !== row.name) actions.onRename(row.id, draft.trim());
  };
  const dropProps = {
    onDragOver: (e: DragEvent) => {
      e.preventDefault();
      setOver(true);
    },
    onDragLeave: () => setOver(false),
    onDrop: (e: DragEvent) => {
      e.preventDefault();
      setOver(false);
      actions.onDrop(row.id);
    },
  };

  return (
    <li
      className={`qm-boards-row${row.active ? " is-active" : ""}${row.backstage ? " is-backstage" : ""}${over ? " is-over" : ""}`}
      data-board={row.id}
      {...dropProps}
    >
      {draggable ? (
        <span
          className="qm-boards-handle"
          draggable
          aria-hidden="true"
          title="Drag to reorder"
          onDragStart={(e) => {
            e.dataTransfer.effectAllowed = "move";
            e.dataTransfer.setData("text/plain", row.id);
            actions.onDragStart(row.id);
          }}
        >
          ⋮⋮
        </span>
      ) : (
        <span className="qm-boards-handle is-still" aria-hidden="true" />
      )}
      {row.backstage ? null : (
        <span className="qm-boards-cover" aria-hidden="true">
          {row.cover ? <img src={row.cover} alt="" /> : row.initial}
        </span>
      )}
      <div className="qm-boards-main">
        {row.backstage ? null : <span className="qm-boards-kicker">{row.kicker}</span>}
        {editing ? (
          <input
            className="qm-boards-rename"
            aria-label="Board name"
            autoFocus
            value={draft}
            onChange={(e) => setDraft(e.target.value)}
            onFocus={(e) => e.currentTarget.select()}
            onBlur={() => finish(true)}
            onKeyDown={(e) => {
              if (e.key === "Enter") finish(true);
              else if (e.key === "Escape") {
                e.stopPropagation();
                finish(false);
              }
            }}
          />
        ) : (
          <button
            type="button"
            className="qm-boards-name"
            title="Click to switch · Double-click to rename"
            onClick={() => {
              if (row.active) return;
              cancelClick();
              clickTimer.current = setTimeout(() => {
                clickTimer.current = null;
                actions.onSwitch(row.id);
              }, CLICK_WAIT_MS);
            }}
            onDoubleClick={() => {
              cancelClick();
              setDraft(row.name);
              setEditing(true);
            }}
          >
            {row.name.trim() || "Board"}
          </button>
        )}
        {row.backstage ? null : (
          <span className="qm-boards-meta">
            {row.words > 0 ? `${row.words.toLocaleString("en-US")} words` : "No words yet"}
            <span aria-hidden="true">·</span>
            <span className="qm-boards-style" title={`Written as ${row.styleLabel}. Change it from the pencil.`}>
              {row.styleLabel}
            </span>
          </span>
        )}
      </div>
      <button
        type="button"
        className={`qm-boards-toggle${row.backstage ? " is-on" : ""}`}
        aria-pressed={row.backstage}
        title={row.backstage ? BACKSTAGE_ON : BACKSTAGE_OFF}
        onClick={() => actions.onToggleBackstage(row.id)}
      >
        Backstage
      </button>
      <button
        type="button"
        className="qm-boards-icon"
        aria-label={row.backstage ? "Rename board" : "Book settings: name and format"}
        title={row.backstage ? "Rename board" : "Book settings: name and format"}
        onClick={() => {
          if (row.backstage) {
            setDraft(row.name);
            setEditing(true);
          } else actions.onSettings(row.id);
        }}
      >
        ✎
      </button>
      {actions.onDelete ? (
        <button
          type="button"
          className="qm-boards-icon is-danger"
          aria-label="Delete board"
          title="Delete board"
          onClick={() => actions.onDelete?.(row.id)}
        >
          ×
        </button>
      ) : null}
    </li>
  );
}
