// A note in the Notes panel's list: its text, tags and card; a tick for done,
// a star (or a heart for a stem), and a drag onto the board to make a card.

import type { CSSProperties } from "react";
import { typeface } from "../../../settings";
import { NOTE_ACTIONS, NOTE_CATEGORIES, STEM_FORMS, isStem, parseCardColor, type StickyNote } from "../../model";

/** A stem drawn in its own typeface, edged in its colour. */
function stemStyle(note: StickyNote): { tile?: CSSProperties; text?: CSSProperties } {
  if (!isStem(note)) return {};
  const colour = parseCardColor(typeof note.stemColor === "string" ? note.stemColor : null);
  const face = typeof note.stemFont === "string" ? typeface(note.stemFont) : null;
  return {
    tile: colour ? { borderLeftColor: colour.hex } : undefined,
    text: face ? { fontFamily: `var(${face.cssVar})`, fontSize: "14px" } : undefined,
  };
}

export interface NoteTileProps {
  note: StickyNote;
  /** Where the note is pinned, as the list says it, or null. */
  place: string | null;
  onOpen(): void;
  onChange(next: StickyNote): void;
  onDragStart?(e: React.DragEvent): void;
  onDragEnd?(): void;
}

export function NoteTile({ note, place, onOpen, onChange, onDragStart, onDragEnd }: NoteTileProps) {
  const stem = isStem(note);
  const category = NOTE_CATEGORIES.find((c) => c.id === note.category);
  const action = NOTE_ACTIONS.find((a) => a.id === note.action);
  const form = STEM_FORMS.find((f) => f.id === note.stem);
  const text = note.text.trim();
  const look = stemStyle(note);
  return (
    <div
      className={`qm-notes-tile${note.done ? " is-done" : ""}${action ? " is-task" : ""}`}
      style={look.tile}
      data-note-id={note.id}
      draggable={onDragStart !== undefined}
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
    >
      <input
        type="checkbox"
        className="qm-notes-tick"
        checked={note.done}
        aria-label={note.done ? "Mark not done" : "Mark done"}
        onChange={(e) => onChange({ ...note, done: e.target.checked })}
      />
      <button type="button" className="qm-notes-tile-body" onClick={onOpen}>
        <span className={`qm-notes-tile-text${text === "" ? " is-empty" : ""}`} style={look.text}>
          {text === "" ? "Empty note" : text}
        </span>
        <span className="qm-notes-tile-meta">
          {form && stem ? <span className="qm-notes-pill">{form.label}</span> : null}
          {action ? (
            <span className="qm-notes-pill" style={{ borderColor: action.color, color: action.color }}>
              {action.label}
            </span>
          ) : null}
          {category ? (
            <span className="qm-notes-pill" style={{ borderColor: category.color, color: category.color }}>
              {category.label}
            </span>
          ) : null}
          {note.chars.map((c) => (
            <span key={c} className="qm-notes-pill qm-notes-pill-char">
              {c}
            </span>
          ))}
          {place ? <span className="qm-notes-place">{place}</span> : null}
        </span>
      </button>
      {stem ? (
        <Mark
          on={note.bloom === true}
          glyphs={["♡", "♥"]}
          title="A line a reader would stop at"
          toggle={() => onChange({ ...note, bloom: !note.bloom })}
        />
      ) : (
        <Mark
          on={note.important === true}
          glyphs={["☆", "★"]}
          title="Important notes are listed first"
          toggle={() => onChange({ ...note, important: !note.important })}
        />
      )}
    </div>
  );
}

function Mark({ on, glyphs, title, toggle }: { on: boolean; glyphs: [string, string]; title: string; toggle(): void }) {
  return (
    <button type="button" className={`qm-notes-mark${on ? " is-on" : ""}`} aria-pressed={on} title={title} onClick={toggle}>
      {on ? glyphs[1] : glyphs[0]}
    </button>
  );
}
