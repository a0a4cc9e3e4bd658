// The note card of one arc step: a text area that grows with the note, and
// under it the step's Beat Key (or a button to choose one), or its
// temperature colour. An edit that leaves nothing in the note removes it.

import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties } from "react";
import type { ArcNote, ArcRole } from "../../model";
import { keepOrDropNote, MOMENT_COLOURS, momentKindById, removeNoteWord, setNoteColour, setNoteWord, type AnchorBox } from "../model";
import { BeatKeyPicker } from "./BeatKeyPicker";
import { TemperatureMenu } from "./TemperatureMenu";
import "./beatkeys.css";

/** What the card's picker needs to make its suggestions. */
export interface WordPickerSource {
  /** The words already on this arc, nearest steps first. */
  arcWords: readonly string[];
  /** Every use of a word in the project's arcs. */
  projectWords: readonly string[];
  /** The step's role; a cell that is both start and end counts as "end". */
  role: ArcRole | null;
  /** The step's chapter or scene label, slot title and arc name, joined by " · ". */
  context: string;
}

/** Props of `ArcNoteCard`. */
export interface ArcNoteCardProps {
  /** The slot the step is on, handed back with every change. */
  slot: number;
  arcNote: ArcNote | null | undefined;
  /** The card's width in pixels. */
  cardW: number;
  /** A changed note, or null when nothing is left in it. */
  onUpdate: (slot: number, note: ArcNote | null) => void;
  /** The card sits on a dark ground: its text area takes the dark scheme (caret, scroll bar). */
  dark?: boolean;
  /** The arc's colour, tinting the card's edge. */
  tint?: string;
  /** The fewest lines the text area shows (default 4). */
  lines?: number;
  /** Shows the row under the text: the word, the Beat Key button or the colour dot. */
  wordRow?: boolean;
  /** With it the card offers the Beat Key picker; without it, the temperature menu. */
  wordPicker?: WordPickerSource;
}

/** The line height of the note's 11 px text. */
const LINE_PX = 11 * 1.4;
/** The text area's padding, top and bottom together. */
const PAD_PX = 8;

type Popup = { kind: "picker" | "temperature"; anchor: AnchorBox } | null;

/** The note card of an arc step. */
export function ArcNoteCard({ slot, arcNote, cardW, onUpdate, dark, tint, lines = 4, wordRow = true, wordPicker }: ArcNoteCardProps) {
  const [text, setText] = useState(arcNote?.note ?? "");
  const [popup, setPopup] = useState<Popup>(null);
  const area = useRef<HTMLTextAreaElement>(null);
  const note: ArcNote = { note: text, color: arcNote?.color ?? null, ...(arcNote?.word ? { word: arcNote.word } : {}) };

  // A note changed elsewhere (undo, another view) shows here.
  useEffect(() => setText(arcNote?.note ?? ""), [arcNote?.note]);

  const minHeight = Math.ceil(lines * LINE_PX + PAD_PX);
  useLayoutEffect(() => {
    const el = area.current;
    if (!el) return;
    el.style.height = "auto";
    el.style.height = `${Math.max(minHeight, el.scrollHeight)}px`;
  }, [text, minHeight, cardW]);

  const kind = momentKindById(note.word);
  // A press on the button of an open popup closes it (the popup's press-outside rule); the click that follows must not open it again.
  const closedByPress = useRef(false);
  const onPress = () => {
    closedByPress.current = popup !== null;
  };
  const open = (kind: "picker" | "temperature", el: HTMLElement) => {
    if (closedByPress.current) {
      closedByPress.current = false;
      return;
    }
    const r = el.getBoundingClientRect();
    setPopup({ kind, anchor: { left: r.left, top: r.top, bottom: r.bottom } });
  };
  const style: CSSProperties = { width: cardW, ...(tint ? { borderLeftColor: tint } : {}) };

  return (
    <div className={`qm-arc-note${dark ? " is-dark" : ""}`} style={style}>
      <textarea
        ref={area}
        className="qm-arc-note-text"
        placeholder="Key info for this arc beat."
        aria-label="Key info for this arc beat"
        value={text}
        style={{ minHeight }}
        onChange={(e) => {
          setText(e.target.value);
          onUpdate(slot, keepOrDropNote({ ...note, note: e.target.value }));
        }}
      />
      {wordRow ? (
        <div className="qm-arc-note-row">
          {kind ? (
            <button
              type="button"
              className="qm-arc-note-word"
              title={`${kind.word}: ${kind.meaning}`}
              style={{ borderColor: MOMENT_COLOURS[kind.colour] }}
              onMouseDown={onPress}
              onClick={(e) => open(wordPicker ? "picker" : "temperature", e.currentTarget)}
            >
              <span className="qm-bk-swatch" style={{ background: MOMENT_COLOURS[kind.colour] }} />
              {kind.word}
            </button>
          ) : wordPicker && !note.color ? (
            <button
              type="button"
              className="qm-arc-note-key"
              title="Choose this beat's key: a word that sets its colour and its height on the arc's curve"
              onMouseDown={onPress}
              onClick={(e) => open("picker", e.currentTarget)}
            >
              Beat Key
            </button>
          ) : (
            <button
              type="button"
              className={`qm-arc-note-dot${note.color ? "" : " is-empty"}`}
              title={wordPicker ? "Choose this beat's key" : "Temperature colour"}
              aria-label={wordPicker ? "Choose this beat's key" : "Temperature colour"}
              style={note.color ? { background: note.color } : undefined}
              onMouseDown={onPress}
              onClick={(e) => open(wordPicker ? "picker" : "temperature", e.currentTarget)}
            />
          )}
        </div>
      ) : null}
      {popup?.kind === "picker" && wordPicker ? (
        <BeatKeyPicker
          anchor={popup.anchor}
          current={note.word ?? null}
          note={text}
          arcWords={wordPicker.arcWords}
          projectWords={wordPicker.projectWords}
          role={wordPicker.role}
          context={wordPicker.context}
          onPick={(id) => onUpdate(slot, setNoteWord(note, id))}
          onClear={() => onUpdate(slot, removeNoteWord(note))}
          onClose={() => setPopup(null)}
        />
      ) : null}
      {popup?.kind === "temperature" ? (
        <TemperatureMenu
          anchor={popup.anchor}
          current={note.color}
          onChoose={(color) => onUpdate(slot, setNoteColour(note, color))}
          onClose={() => setPopup(null)}
        />
      ) : null}
    </div>
  );
}
