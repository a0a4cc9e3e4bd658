// A quick note as a card, for the Notes panel and the Stem Studio's library:
// coloured by what the note is, a header with its kind and a done toggle, the
// text (a stem's line fitted to the card in its own face), where it is
// pinned, its characters, and a star (a heart for a stem).

import { useMemo, useRef } from "react";
import { characterColor } from "../../../kit/palettes";
import { NOTE_ACTIONS, isStem, type StickyNote } from "../../model";
import { blueprintBackground, noteCardPalette, stemTheme } from "../model";
import { typeface, typefaceStyle } from "../../../settings";
import { fitToBox, useBoxSize, useFontsLoaded } from "./useFitSize";
import "./stems.css";

export interface NoteCardProps {
  note: StickyNote;
  /** Where the note is pinned, as the list says it, or null. */
  place: string | null;
  /** The project's character colours. */
  charColors?: Readonly<Record<string, unknown>>;
  tall?: boolean;
  /** The stem typeface for a stem that names none. */
  defaultFont?: string;
  selected?: boolean;
  onOpen(e: React.MouseEvent): void;
  onChange?(next: StickyNote): void;
  onDragStart?(e: React.DragEvent): void;
  onDragEnd?(): void;
}

/** A stem's line set as large as the card allows: at least a readable x-height, at most 30 % of the width. */
function StemLine({ text, font }: { text: string; font: string }) {
  const box = useRef<HTMLSpanElement>(null);
  const size = useBoxSize(box);
  const loaded = useFontsLoaded();
  const face = typeface(font);
  const fitted = useMemo(() => {
    void loaded;
    const low = Math.min(Math.ceil(12 / 0.48), 0.2 * size.width);
    return fitToBox(text, font, size, { min: Math.max(10, low), max: Math.max(low, 0.3 * size.width) }, face.line);
  }, [text, font, size, face.line, loaded]);
  const clamp = Math.max(1, Math.floor(size.height / (fitted.size * face.line)) || 1);
  return (
    <span ref={box} className="qm-notecard-stem">
      <span
        className="qm-notes-tile-text qm-notecard-stemtext"
        style={{ ...typefaceStyle(font), fontSize: `${fitted.size}px`, lineHeight: face.line, WebkitLineClamp: clamp }}
      >
        {text}
      </span>
    </span>
  );
}

export function NoteCard({
  note,
  place,
  charColors,
  tall,
  defaultFont = "courier",
  selected,
  onOpen,
  onChange,
  onDragStart,
  onDragEnd,
}: NoteCardProps) {
  const stem = isStem(note);
  const palette = noteCardPalette(note, (n) => characterColor(n, charColors));
  const action = NOTE_ACTIONS.find((a) => a.id === note.action);
  const theme = stem ? stemTheme(note.stemColor) : null;
  const text = note.text.trim();
  const font = typeof note.stemFont === "string" && note.stemFont !== "" ? note.stemFont : defaultFont;
  const chips = note.chars.slice(0, 2);
  const more = note.chars.length - chips.length;
  const ground = theme?.id === "blueprint" ? blueprintBackground(9) : {};
  return (
    <div
      className={`qm-notecard qm-notes-tile${note.done ? " is-done" : ""}${stem ? " is-stem" : ""}${tall ? " is-tall" : ""}${selected ? " is-selected" : ""}`}
      style={{ background: palette.background, ...ground, color: palette.text, ["--qm-notecard-bar" as string]: palette.bar }}
      data-note-id={note.id}
      draggable={onDragStart !== undefined}
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
    >
      {theme?.strip ? <span className="qm-notecard-strip" style={{ background: theme.strip }} /> : null}
      <div className="qm-notecard-head">
        {action ? (
          <span className="qm-notecard-pill" style={{ background: action.color }}>
            {action.label}
          </span>
        ) : note.kind === "gap" ? (
          <span className="qm-notecard-pill">Gap</span>
        ) : null}
        <span className="qm-notecard-label">{palette.label}</span>
        {note.kind === "excerpt" ? (
          <span className="qm-notecard-excerptmark" aria-label="Excerpt">
            ❝
          </span>
        ) : null}
        {onChange ? (
          <button
            type="button"
            className={`qm-notecard-done${note.done ? " is-on" : ""}`}
            aria-pressed={note.done}
            aria-label={note.done ? "Mark not done" : "Mark done"}
            title={note.done ? "Mark not done" : "Mark done"}
            onClick={() => onChange({ ...note, done: !note.done })}
          >
            {note.done ? "✓" : ""}
          </button>
        ) : null}
      </div>
      <button type="button" className="qm-notes-tile-body qm-notecard-body" onClick={onOpen}>
        {stem && text !== "" ? (
          <StemLine text={text} font={font} />
        ) : (
          <span className={`qm-notes-tile-text qm-notecard-text${text === "" ? " is-empty" : ""}`}>
            {text !== ""
              ? text
              : note.kind === "gap"
                ? (typeof note.gapLabel === "string" && note.gapLabel) || "Unnamed gap"
                : "Empty note…"}
          </span>
        )}
        {note.kind === "excerpt" && typeof note.excerpt === "string" ? <span className="qm-notecard-excerpt">“{note.excerpt}”</span> : null}
      </button>
      <div className="qm-notecard-foot">
        {place ? <span className="qm-notes-place">{place}</span> : null}
        {chips.map((c) => (
          <span key={c} className="qm-notecard-chip" style={{ background: characterColor(c, charColors) }}>
            {c}
          </span>
        ))}
        {more > 0 ? <span className="qm-notecard-more">+{more}</span> : null}
        {onChange ? (
          stem ? (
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
          )
        ) : null}
      </div>
    </div>
  );
}

function Mark({ on, glyphs, title, toggle }: { on: boolean; glyphs: [string, string]; title: string; toggle(): void }) {
  return (
    <button type="button" className={`qm-notecard-mark${on ? " is-on" : ""}`} aria-pressed={on} title={title} onClick={toggle}>
      {on ? glyphs[1] : glyphs[0]}
    </button>
  );
}
