// The Note/List card's body: the list-type chooser, the free note or the
// items, and the count under them. Typing stays in the body until the field
// is left; every other edit writes the whole note at once.

import { useEffect, useRef, useState, type KeyboardEvent } from "react";
import {
  LIST_TYPES,
  chooseListType,
  insertItemAfter,
  isChecklist,
  listCount,
  listTypeOf,
  moveItem,
  parseNoteList,
  removeItem,
  setItemText,
  toggleItem,
  writeNoteList,
  type NoteList,
} from "../model/noteList";

interface Props {
  note: string;
  onNote(text: string): void;
}

function TypeChooser({ list, onChoose, onCancel }: { list: NoteList | null; onChoose(t: string): void; onCancel(): void }) {
  return (
    <div className="qm-nl-choose">
      <div className="qm-special-caption">Select list type</div>
      {LIST_TYPES.map((t) => (
        <button key={t.id} type="button" className={`qm-special-choice ${list?.t === t.id ? "qm-on" : ""}`} onClick={() => onChoose(t.id)}>
          <span className="qm-nl-label">{t.label}</span>
          <span className="qm-nl-sub">{t.sub}</span>
        </button>
      ))}
      {list ? (
        <button type="button" className="qm-text-button" onClick={onCancel}>
          cancel
        </button>
      ) : null}
    </div>
  );
}

export function NoteListBody({ note, onNote }: Props) {
  const stored = parseNoteList(note);
  const [draft, setDraft] = useState<NoteList | null>(stored);
  const [choosing, setChoosing] = useState(false);
  const [focusAt, setFocusAt] = useState<number | null>(null);
  const [dragFrom, setDragFrom] = useState<number | null>(null);
  const fields = useRef<(HTMLTextAreaElement | HTMLInputElement | null)[]>([]);
  const dirty = useRef(false);
  // A new note from outside (undo, another window) replaces the draft unless the writer is typing.
  useEffect(() => {
    if (!dirty.current) setDraft(parseNoteList(note));
  }, [note]);
  useEffect(() => {
    if (focusAt === null) return;
    fields.current[focusAt]?.focus();
    setFocusAt(null);
  }, [focusAt, draft]);

  const write = (next: NoteList) => {
    dirty.current = false;
    setDraft(next);
    onNote(writeNoteList(next));
  };
  const typed = (next: NoteList) => {
    dirty.current = true;
    setDraft(next);
  };
  const flush = () => {
    if (dirty.current && draft) write(draft);
  };

  const list = draft;
  if (!list || choosing || !listTypeOf(list.t)) {
    return (
      <TypeChooser
        list={list && listTypeOf(list.t) ? list : null}
        onChoose={(t) => {
          setChoosing(false);
          write(chooseListType(list, t));
        }}
        onCancel={() => setChoosing(false)}
      />
    );
  }

  const type = listTypeOf(list.t)!;
  const checklist = isChecklist(list.t);
  const onKey = (e: KeyboardEvent, at: number) => {
    if (e.key === "Enter" && !e.shiftKey) {
      e.preventDefault();
      write(insertItemAfter(list, at));
      setFocusAt(at + 1);
    } else if (e.key === "Backspace" && list.i[at].x === "" && list.i.length > 1) {
      e.preventDefault();
      write(removeItem(list, at));
      setFocusAt(Math.max(0, at - 1));
    }
  };

  return (
    <div className="qm-nl">
      {list.t === "note" ? (
        <textarea
          className="qm-nl-note"
          rows={4}
          placeholder="Write your note here…"
          value={list.i[0]?.x ?? ""}
          onChange={(e) => typed(setItemText(list, 0, e.target.value))}
          onBlur={flush}
        />
      ) : (
        <ol className="qm-nl-items">
          {list.i.map((item, at) => (
            <li
              key={at}
              className={`qm-nl-item ${checklist && item.c ? "qm-nl-done" : ""}`}
              onDragOver={(e) => dragFrom !== null && e.preventDefault()}
              onDrop={(e) => {
                e.preventDefault();
                if (dragFrom !== null) write(moveItem(list, dragFrom, at));
                setDragFrom(null);
              }}
            >
              <span
                className="qm-nl-handle"
                draggable
                title="Drag to reorder"
                onDragStart={(e) => {
                  e.stopPropagation();
                  e.dataTransfer.effectAllowed = "move";
                  e.dataTransfer.setData("text/plain", String(at));
                  setDragFrom(at);
                }}
                onDragEnd={() => setDragFrom(null)}
              >
                ⋮⋮
              </span>
              {checklist ? (
                <input type="checkbox" className="qm-nl-check" checked={item.c} onChange={() => write(toggleItem(list, at))} />
              ) : (
                <span className="qm-nl-mark">{list.t === "num" ? `${at + 1}.` : "•"}</span>
              )}
              <input
                ref={(el) => {
                  fields.current[at] = el;
                }}
                className="qm-nl-text"
                placeholder="item…"
                title={item.h}
                value={item.x}
                onChange={(e) => typed(setItemText(list, at, e.target.value))}
                onKeyDown={(e) => onKey(e, at)}
                onBlur={flush}
              />
              <button
                type="button"
                className="qm-nl-remove"
                title="Remove item"
                aria-label="Remove item"
                onClick={() => write(removeItem(list, at))}
              >
                ×
              </button>
            </li>
          ))}
        </ol>
      )}
      <div className="qm-special-type">
        {list.t !== "note" ? (
          <button
            type="button"
            className="qm-text-button"
            title="add item"
            aria-label="add item"
            onClick={() => {
              write(insertItemAfter(list, -1));
              setFocusAt(list.i.length);
            }}
          >
            +
          </button>
        ) : null}
        {listCount(list) ? <span className="qm-nl-count">{listCount(list)}</span> : null}
        <span>{type.short}</span>
        <button type="button" className="qm-text-button" onClick={() => setChoosing(true)}>
          change
        </button>
      </div>
    </div>
  );
}
