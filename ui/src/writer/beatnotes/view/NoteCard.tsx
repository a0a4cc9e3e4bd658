// A closed note of the beat notes panel: an excerpt's phrase, a gap's name
// and the words around it, or the note's text (a stem in its own typeface on
// its colour), and up to three of its characters.

import type { CSSProperties } from "react";
import { parseCardColor, type StickyNote } from "../../../planner/model";
import { typefaceStyle } from "../../../settings";
import { GAP_GLYPH } from "../../model";
import type { GapView } from "../model";

const SHOWN_CHARS = 3;

/** The typeface and colour a stem is drawn in: its own, else the settings' stem typeface. */
export function stemLook(note: StickyNote, defaultFont: string): CSSProperties {
  const colour = parseCardColor(typeof note.stemColor === "string" ? note.stemColor : null);
  const face = typefaceStyle(typeof note.stemFont === "string" && note.stemFont !== "" ? note.stemFont : defaultFont);
  return { ...face, ...(colour ? (colour.mode === "fill" ? { background: colour.hex } : { borderLeftColor: colour.hex }) : {}) };
}

/** The words around a gap with the glyph of an open gap, or the words that filled it, between them. */
export function GapInContext({ view, preview }: { view: GapView; preview?: string }) {
  if (view.state === "gone") return null;
  const middle = view.state === "filled" ? view.words : preview && preview.trim() !== "" ? preview : GAP_GLYPH;
  const live = view.state === "filled" || (preview ?? "").trim() !== "";
  return (
    <span className="bn-gap-context">
      {view.before ? `…${view.before} ` : ""}
      <mark className={live ? "bn-gap-words" : "bn-gap-glyph"}>{middle}</mark>
      {view.after ? ` ${view.after}…` : ""}
    </span>
  );
}

/** A gap note's name: the one in the prose, else the one on the note. */
export function gapLabelOf(note: StickyNote, gap: GapView | null): string {
  return (gap && gap.state !== "gone" ? gap.label : "") || (typeof note.gapLabel === "string" ? note.gapLabel : "");
}

export interface NoteCardProps {
  note: StickyNote;
  gap: GapView | null;
  stemFont: string;
  onOpen(): void;
}

export function NoteCard({ note, gap, stemFont, onOpen }: NoteCardProps) {
  const excerpt = note.kind === "excerpt" && typeof note.sourceExcerpt === "string" ? note.sourceExcerpt : null;
  const text = note.text.trim();
  const rest = note.chars.length - SHOWN_CHARS;
  let body;
  if (excerpt !== null) {
    body = <span className="bn-card-excerpt">“{excerpt}”</span>;
  } else if (note.kind === "gap") {
    body = (
      <>
        <span className="bn-card-gap-label">{gapLabelOf(note, gap) || "Unnamed gap"}</span>
        {gap ? <GapInContext view={gap} /> : null}
      </>
    );
  } else {
    body = (
      <span
        className={`bn-card-text${text === "" ? " bn-is-empty" : ""}${note.stem ? " bn-is-stem" : ""}`}
        style={note.stem ? stemLook(note, stemFont) : undefined}
      >
        {text === "" ? "Tap to write…" : note.text}
      </span>
    );
  }
  return (
    <button
      type="button"
      className={`bn-card${note.done ? " bn-is-done" : ""}${note.action ? " bn-is-task" : ""}`}
      data-note-id={note.id}
      onClick={onOpen}
    >
      {body}
      {note.chars.length > 0 ? (
        <span className="bn-chips">
          {note.chars.slice(0, SHOWN_CHARS).map((c) => (
            <span key={c} className="bn-chip">
              {c}
            </span>
          ))}
          {rest > 0 ? <span className="bn-chip bn-chip-more">+{rest}</span> : null}
        </span>
      ) : null}
    </button>
  );
}
