// The gap part of a gap note's editor: its name (kept in the prose and on the
// note), the words around it with a live preview of the replacement, the
// choice to fill the other open gaps of the same name, and undoing a fill.

import { useState } from "react";
import type { StickyNote } from "../../../planner/model";
import { GAP_GLYPH } from "../../model";
import { labelGap, markGapNotes, otherOpenGapsNamed, replaceGapOfNote, unfillGap, type GapView } from "../model";
import { GapInContext, gapLabelOf } from "./NoteCard";
import type { BeatNotesState } from "./useBeatNotes";

export interface GapSectionProps {
  note: StickyNote;
  view: GapView;
  notes: BeatNotesState;
}

export function GapSection({ note, view, notes }: GapSectionProps) {
  const gapId = typeof note.gapId === "string" ? note.gapId : "";
  const [label, setLabel] = useState(gapLabelOf(note, view));
  const [words, setWords] = useState("");
  const [alsoSame, setAlsoSame] = useState(false);
  const root = notes.editor.current;
  const named = view.state !== "gone" ? view.label : "";
  const others = root && named ? otherOpenGapsNamed(root, gapId, named) : 0;

  const storeLabel = () => {
    const text = label.trim();
    if (text === gapLabelOf(note, view)) return;
    if (root && labelGap(root, gapId, text)) notes.edited();
    notes.change((list) => list.map((n) => (n.id === note.id ? { ...n, gapLabel: text } : n)));
  };

  const replace = () => {
    if (!root || words.trim() === "") return;
    let filled: string[] = [];
    notes.change((list) => {
      const out = replaceGapOfNote(root, list, note, words, alsoSame && others > 0);
      filled = out.filled;
      return out.notes;
    });
    if (filled.length > 0) {
      setWords("");
      notes.edited();
    }
  };

  const undoFill = () => {
    if (!root || !unfillGap(root, gapId)) return;
    notes.change((list) => markGapNotes(list, [gapId], false));
    notes.edited();
  };

  if (view.state === "gone") {
    return <p className="bn-gap-gone">This gap is no longer in the text. It was filled or deleted. Nothing left to swap.</p>;
  }
  return (
    <div className="bn-gap">
      <input
        className="bn-field bn-gap-name"
        aria-label="Name this gap (optional)"
        placeholder="Name this gap (optional)"
        value={label}
        onChange={(e) => setLabel(e.target.value)}
        onBlur={storeLabel}
        onKeyDown={(e) => {
          if (e.key === "Enter") {
            e.preventDefault();
            storeLabel();
          }
        }}
      />
      <p className="bn-gap-in-text">
        <GapInContext view={view} preview={view.state === "open" ? words : undefined} />
      </p>
      {view.state === "filled" ? (
        <button type="button" className="bn-button" onClick={undoFill}>
          Undo the fill
        </button>
      ) : (
        <>
          <label className="bn-label">
            The words that replace {GAP_GLYPH}
            <input
              className="bn-field"
              value={words}
              onChange={(e) => setWords(e.target.value)}
              onKeyDown={(e) => {
                if (e.key === "Enter") {
                  e.preventDefault();
                  replace();
                }
              }}
            />
          </label>
          {others > 0 ? (
            <label className="bn-check">
              <input type="checkbox" checked={alsoSame} onChange={(e) => setAlsoSame(e.target.checked)} />
              Also replace {others} other gap(s) named “{named}”
            </label>
          ) : null}
          <button
            type="button"
            className="bn-button bn-button-primary"
            disabled={words.trim() === ""}
            title={words.trim() === "" ? "Type the replacement above first" : "Write this into the manuscript"}
            onClick={replace}
          >
            Replace in manuscript
          </button>
        </>
      )}
    </div>
  );
}
