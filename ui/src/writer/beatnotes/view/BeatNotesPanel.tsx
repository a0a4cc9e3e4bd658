// The beat notes panel beside the Beat Writer's page: the beat's notes,
// tasks and stems in tabs with their open counts, open ones first and the
// done ones after a divider (which Hide done folds away), an add button per
// tab, cards dragged into another order, and the note open for editing.

import { useEffect, useMemo, useRef, useState, type PointerEvent } from "react";
import { noteArea, type StickyNote } from "../../../planner/model";
import { useRowReorder, type RowDrag } from "../../../kit/useRowReorder";
import { BEAT_NOTE_TABS, gapView, movedOrder, noteBelongsToBeat, reorderNotes, tabListing, type GapView } from "../model";
import { NoteCard } from "./NoteCard";
import { NoteTabs } from "./NoteTabs";
import { NoteEditor, type NoteEditorLists } from "./NoteEditor";
import { PANEL_EDITING_MIN, PANEL_MAX, PANEL_MIN, type BeatNotesState } from "./useBeatNotes";
import "./beatNotes.css";

export interface BeatNotesPanelProps {
  notes: BeatNotesState;
  lists: NoteEditorLists;
  /** The settings' stem typeface, for stems without their own. */
  stemFont: string;
  onClose(): void;
  /** Drawn inside another panel: its width, no resize handle and no close button. */
  embedded?: boolean;
}

function Row({ note, drag, children, editing }: { note: StickyNote; drag: RowDrag<string>; editing: boolean; children: React.ReactNode }) {
  const { over, dragged, rowProps } = useRowReorder(note.id, drag, !editing);
  return (
    <div className={`bn-row-slot${over ? " bn-is-over" : ""}${dragged ? " bn-is-dragged" : ""}`} {...rowProps}>
      {children}
    </div>
  );
}

export function BeatNotesPanel({ notes, lists, stemFont, onClose, embedded = false }: BeatNotesPanelProps) {
  const { beat, tab, editing } = notes;
  const [dragging, setDragging] = useState<string | null>(null);
  const resize = useRef<{ x: number; width: number } | null>(null);
  const editingNote = editing ? notes.notes.find((n) => n.id === editing) : undefined;
  const setTab = notes.setTab;

  // A note whose action or stem changed moves to its tab; the editor follows it there.
  useEffect(() => {
    if (editingNote && noteArea(editingNote) !== tab) setTab(noteArea(editingNote));
  }, [editingNote, tab, setTab]);

  // Reading a gap's context serialises the prose, so it is read again only when the notes or the open note change, never per key.
  const gapViews = useMemo(() => {
    const out = new Map<string, GapView>();
    const root = notes.editor.current;
    if (!root || !beat) return out;
    for (const n of notes.notes)
      if (n.kind === "gap" && typeof n.gapId === "string" && noteBelongsToBeat(n, beat)) out.set(n.id, gapView(root, n.gapId));
    return out;
    // The open note is part of the key: opening one shows its gap as the prose has it now.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [notes.notes, notes.editor, beat, editing]);

  if (!beat) return null;
  const { open, done } = tabListing(notes.notes, beat, tab);
  const shown = [...open, ...(notes.hideDone ? [] : done)];
  const gapOf = (n: StickyNote): GapView | null => gapViews.get(n.id) ?? null;
  const drag: RowDrag<string> = {
    dragging,
    setDragging,
    onMove: (from, to) => {
      const ids = shown.map((n) => n.id);
      notes.change((list) => reorderNotes(list, movedOrder(ids, from, ids.indexOf(to))));
    },
  };
  const width = Math.max(notes.width, editingNote ? PANEL_EDITING_MIN : PANEL_MIN);
  const meta = BEAT_NOTE_TABS.find((t) => t.area === tab) ?? BEAT_NOTE_TABS[0];

  const startResize = (e: PointerEvent<HTMLDivElement>) => {
    resize.current = { x: e.clientX, width };
    e.currentTarget.setPointerCapture?.(e.pointerId);
  };
  const moveResize = (e: PointerEvent<HTMLDivElement>) => {
    const from = resize.current;
    if (!from) return;
    notes.setWidth(Math.min(PANEL_MAX, Math.max(PANEL_MIN, from.width + from.x - e.clientX)));
  };

  const card = (n: StickyNote) => (
    <Row key={n.id} note={n} drag={drag} editing={n.id === editing}>
      {n.id === editing ? (
        <NoteEditor key={n.id} note={n} gap={gapOf(n)} notes={notes} lists={lists} onClose={() => notes.setEditing(null)} />
      ) : (
        <NoteCard note={n} gap={gapOf(n)} stemFont={stemFont} onOpen={() => notes.setEditing(n.id)} />
      )}
    </Row>
  );

  return (
    <aside
      className={`bn-panel${embedded ? " bn-embedded" : ""}`}
      style={embedded ? undefined : { width }}
      aria-label="Beat notes"
      onKeyDown={(e) => {
        // Escape in the panel closes it and goes back to the prose; the Beat Writer stays open.
        if (e.key !== "Escape" || e.defaultPrevented) return;
        e.preventDefault();
        onClose();
        notes.editor.current?.focus();
      }}
    >
      <div
        hidden={embedded}
        className="bn-resize"
        role="separator"
        aria-orientation="vertical"
        aria-label="Resize the notes panel"
        onPointerDown={startResize}
        onPointerMove={moveResize}
        onPointerUp={() => (resize.current = null)}
      />
      <NoteTabs notes={notes} counts={{ actions: notes.counts.actions, stems: notes.counts.stems }}>
        <button
          type="button"
          hidden={embedded}
          className="bn-icon"
          title="Close the notes panel"
          aria-label="Close the notes panel"
          onClick={onClose}
        >
          ×
        </button>
      </NoteTabs>
      <div className="bn-head">
        <span className="bn-open">{open.length} open</span>
        <span className="bn-grow" />
        {done.length > 0 ? (
          <button type="button" className="bn-link" onClick={() => notes.setHideDone(!notes.hideDone)}>
            {notes.hideDone ? `Show ${done.length} done` : "Hide done"}
          </button>
        ) : null}
      </div>
      <button type="button" className="bn-add" onClick={() => notes.addNote(tab)}>
        + Add a {meta.word}
      </button>
      <div className="bn-list">
        {open.length + done.length === 0 ? <p className="bn-empty">{meta.empty}</p> : null}
        {open.map(card)}
        {done.length > 0 ? <div className="bn-divider">{done.length} done</div> : null}
        {(notes.hideDone ? done.filter((n) => n.id === editing) : done).map(card)}
      </div>
    </aside>
  );
}
