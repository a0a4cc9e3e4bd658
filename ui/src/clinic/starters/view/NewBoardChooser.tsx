// The New Board chooser: a book or a backstage board, then its name and,
// for a book, the style it is written in.

import { useEffect, useRef, useState, type KeyboardEvent } from "react";
import { STYLE_BLURB, STYLE_LABEL, WRITING_STYLES, type WritingStyle } from "../../../writer/model";
import "./starters.css";

export type NewBoardKind = "book" | "backstage";

/** Props of `NewBoardChooser`. */
export interface NewBoardChooserProps {
  /** Books (boards not backstage) and all boards of the project, for the default names. */
  bookCount: number;
  boardCount: number;
  /** The style a new book starts in. */
  defaultStyle: WritingStyle;
  onAdd: (board: { name: string; backstage: boolean; style: WritingStyle | null }) => void;
  onCancel: () => void;
  /** Opens straight on the name step of this kind. */
  initialKind?: NewBoardKind | null;
}

/** The kind chooser, then "NAME" and "WRITTEN AS"; an empty name becomes "Book <n>" or "Board <n>". */
export function NewBoardChooser({ bookCount, boardCount, defaultStyle, onAdd, onCancel, initialKind = null }: NewBoardChooserProps) {
  const [kind, setKind] = useState<NewBoardKind | null>(initialKind);
  const [name, setName] = useState("");
  const [style, setStyle] = useState<WritingStyle>(defaultStyle);
  const nameField = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (kind) nameField.current?.focus();
  }, [kind]);

  if (kind === null)
    return (
      <div className="qm-new-board" role="group" aria-label="New Board">
        <button type="button" className="qm-new-board-kind" onClick={() => setKind("book")}>
          <strong>New book</strong>
          <span>Goes into your manuscript, with its own cover, target and Compile.</span>
        </button>
        <button type="button" className="qm-new-board-kind" onClick={() => setKind("backstage")}>
          <strong>New backstage board</strong>
          <span>For characters, places and research. Stays in Develop, never in the manuscript.</span>
        </button>
        <div className="qm-modal-actions">
          <button type="button" className="qm-button" onClick={onCancel}>
            Cancel
          </button>
        </div>
      </div>
    );

  const book = kind === "book";
  const add = () => {
    const fallback = book ? `Book ${bookCount + 1}` : `Board ${boardCount + 1}`;
    onAdd({ name: name.trim() || fallback, backstage: !book, style: book ? style : null });
  };
  const onKey = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === "Enter" && !(e.target instanceof HTMLButtonElement)) {
      e.preventDefault();
      add();
    } else if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      setKind(null);
    }
  };

  return (
    <div className="qm-new-board" role="group" aria-label={book ? "New book" : "New backstage board"} onKeyDown={onKey}>
      <label className="qm-new-board-label" htmlFor="qm-new-board-name">
        NAME
      </label>
      <input
        id="qm-new-board-name"
        ref={nameField}
        type="text"
        placeholder={book ? `Book ${bookCount + 1}` : "Characters"}
        value={name}
        onChange={(e) => setName(e.target.value)}
      />
      {book && (
        <>
          <span className="qm-new-board-label">WRITTEN AS</span>
          <WritingStylePicker value={style} onChange={setStyle} />
          <p className="qm-starter-hint">
            Starts as the last book&apos;s format. Changing it later is a deliberate edit from the book&apos;s pencil.
          </p>
        </>
      )}
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={() => setKind(null)}>
          Back
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={add}>
          {book ? "Add book" : "Add board"}
        </button>
      </div>
    </div>
  );
}

/** Props of `WritingStylePicker`. */
export interface WritingStylePickerProps {
  value: WritingStyle;
  onChange: (style: WritingStyle) => void;
}

/** "WRITTEN AS": the four writing styles, each with its label and blurb. */
export function WritingStylePicker({ value, onChange }: WritingStylePickerProps) {
  return (
    <div className="qm-new-board-styles" role="radiogroup" aria-label="Written as">
      {WRITING_STYLES.map((s) => (
        <button
          key={s}
          type="button"
          role="radio"
          aria-checked={s === value}
          className={s === value ? "qm-new-board-style qm-new-board-style-chosen" : "qm-new-board-style"}
          onClick={() => onChange(s)}
        >
          <strong>{STYLE_LABEL[s]}</strong>
          <span>{STYLE_BLURB[s]}</span>
        </button>
      ))}
    </div>
  );
}
