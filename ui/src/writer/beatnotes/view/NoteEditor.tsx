// A note open in the beat notes panel: done, what it is, its mark (a star,
// a stem's heart, an excerpt's swatch that finds it in the text), delete,
// the beat it belongs to, its text, its gap, and its kind, schedule and tags.

import { useState, useSyncExternalStore } from "react";
import {
  NOTE_ACTIONS,
  NOTE_CATEGORIES,
  STEM_FORMS,
  type NoteActionId,
  type NoteCategoryId,
  type StemFormId,
  type StickyNote,
} from "../../../planner/model";
import { addNoteCharacter } from "../../../planner/notes/model";
import { MARKER_CLASS, MARKER_TARGET_ATTR, markerInkCss, type NoteBeatChoice, type NoteSchedule } from "../../model";
import { noteKindLabel, removeGap, removeMarkers, type GapView } from "../model";
import { ChoiceField, ToggleRow } from "./ChoiceField";
import { GapSection } from "./GapSection";
import type { BeatNotesState } from "./useBeatNotes";

/** What the note editor offers beside the note: the project's names, the board's cards, the schedule. */
export interface NoteEditorLists {
  chars: readonly string[];
  locations: readonly string[];
  arcs: readonly { ref: string; label: string; group: string }[];
  beats: readonly NoteBeatChoice[];
  schedule: NoteSchedule | null;
}

export interface NoteEditorProps {
  note: StickyNote;
  gap: GapView | null;
  notes: BeatNotesState;
  lists: NoteEditorLists;
  onClose(): void;
}

const KIND_LABELS = {
  action: (id: string) => NOTE_ACTIONS.find((a) => a.id === id)?.label,
  category: (id: string) => NOTE_CATEGORIES.find((c) => c.id === id)?.label,
};

const toggled = (list: readonly string[], v: string) => (list.includes(v) ? list.filter((x) => x !== v) : [...list, v]);

function markerOf(root: HTMLElement | null, noteId: string): HTMLElement | null {
  if (!root) return null;
  return [...root.querySelectorAll<HTMLElement>(`span.${MARKER_CLASS}`)].find((m) => m.getAttribute(MARKER_TARGET_ATTR) === noteId) ?? null;
}

const NO_CHANGES: { subscribe(listener: () => void): () => void; snapshot(): unknown } = { subscribe: () => () => {}, snapshot: () => 0 };

export function NoteEditor({ note, gap, notes, lists, onClose }: NoteEditorProps) {
  // The Schedule row reads the planned day again whenever the schedule changes.
  const sched = lists.schedule;
  const changes = sched?.subscribe && sched.snapshot ? { subscribe: sched.subscribe, snapshot: sched.snapshot } : NO_CHANGES;
  useSyncExternalStore(changes.subscribe, changes.snapshot, changes.snapshot);
  const [text, setText] = useState(note.text);
  const [wasEmpty] = useState(note.text.trim() === "");
  const [confirm, setConfirm] = useState<"delete" | NoteBeatChoice | "unlink" | null>(null);
  const update = (edit: (n: StickyNote) => StickyNote) => notes.change((list) => list.map((n) => (n.id === note.id ? edit(n) : n)));
  const storeText = () => {
    if (text !== note.text) update((n) => ({ ...n, text }));
  };
  const finish = () => {
    storeText();
    onClose();
  };
  const root = notes.editor.current;
  const stem = note.stem !== null && note.stem !== undefined;
  const kind = noteKindLabel(note, KIND_LABELS);
  const here = notes.beat;
  const beatValue = note.slotIndex === null ? "" : note.stackPos === null ? `${note.slotIndex}` : `${note.slotIndex}.${note.stackPos}`;
  const elsewhere = here !== null && note.boardId !== null && note.boardId !== here.boardId;

  const remove = () => {
    if (root && note.kind === "gap" && typeof note.gapId === "string" && removeGap(root, note.gapId)) notes.edited();
    if (root && note.kind === "excerpt" && removeMarkers(root, note.id)) notes.edited();
    notes.change((list) => list.filter((n) => n.id !== note.id));
    onClose();
  };

  const move = (to: NoteBeatChoice | null) => {
    update((n) => ({
      ...n,
      slotIndex: to ? to.slot : null,
      stackPos: to ? to.stack : null,
      cardUid: null,
      boardId: to && here ? here.boardId : null,
    }));
    onClose();
  };

  const jump = () => {
    const marker = markerOf(root, note.id);
    if (!marker) return;
    marker.scrollIntoView?.({ block: "center", behavior: "smooth" });
    marker.classList.add("bn-found");
    setTimeout(() => marker.classList.remove("bn-found"), 1200);
  };

  const planned = lists.schedule?.plannedDay(note.id) ?? null;
  const confirmText =
    confirm === "delete"
      ? note.kind === "gap"
        ? "Delete note and marker?"
        : "Delete?"
      : confirm === "unlink"
        ? "Move this note to Not linked? It will leave this beat."
        : confirm
          ? `Move this note to ${confirm.label}? It will leave this beat.`
          : "";

  return (
    <div
      className={`bn-editor${note.done ? " bn-is-done" : ""}`}
      data-note-id={note.id}
      onKeyDown={(e) => {
        // Escape keeps what was typed and closes the note, not the Beat Writer.
        if (e.key !== "Escape" || e.defaultPrevented) return;
        e.preventDefault();
        if (confirm) setConfirm(null);
        else finish();
      }}
    >
      <div className="bn-editor-head">
        <button type="button" className={`bn-done${note.done ? " bn-is-on" : ""}`} onClick={() => update((n) => ({ ...n, done: !n.done }))}>
          {note.done ? "Mark as not done" : "Mark as done"}
        </button>
        {kind ? <span className="bn-kind">{kind}</span> : null}
        <span className="bn-grow" />
        {note.kind === "excerpt" ? (
          markerOf(root, note.id) ? (
            <button
              type="button"
              className="bn-swatch"
              style={{ background: markerInkCss("note", 0.55) }}
              title="Highlighted in the manuscript. Click to find it."
              aria-label="Highlighted in the manuscript. Click to find it."
              onClick={jump}
            />
          ) : (
            <span className="bn-swatch" style={{ background: markerInkCss("note", 0.55) }} title="Highlighted in the manuscript" />
          )
        ) : stem ? (
          <button
            type="button"
            className={`bn-mark${note.bloom ? " bn-is-on" : ""}`}
            aria-pressed={note.bloom === true}
            title="A line a reader would stop at"
            onClick={() => update((n) => ({ ...n, bloom: !n.bloom }))}
          >
            {note.bloom ? "♥" : "♡"}
          </button>
        ) : (
          <button
            type="button"
            className={`bn-mark${note.important ? " bn-is-on" : ""}`}
            aria-pressed={note.important === true}
            title="Important"
            onClick={() => update((n) => ({ ...n, important: !n.important }))}
          >
            {note.important ? "★" : "☆"}
          </button>
        )}
        <button type="button" className="bn-icon" title="Delete note" aria-label="Delete note" onClick={() => setConfirm("delete")}>
          🗑
        </button>
      </div>
      {confirm ? (
        <div className="bn-confirm" role="alertdialog" aria-label={confirmText}>
          <span>{confirmText}</span>
          <button type="button" className="bn-button" onClick={() => setConfirm(null)}>
            {confirm === "delete" ? "Keep" : "Cancel"}
          </button>
          <button
            type="button"
            className={`bn-button ${confirm === "delete" ? "bn-button-danger" : "bn-button-primary"}`}
            onClick={() => (confirm === "delete" ? remove() : move(confirm === "unlink" ? null : confirm))}
          >
            {confirm === "delete" ? "Delete" : "Move note"}
          </button>
        </div>
      ) : null}
      {elsewhere ? <p className="bn-muted">Linked to a beat on another board</p> : null}
      {lists.beats.length > 0 ? (
        <label className="bn-row" title="Reassign this note to another beat">
          <span className="bn-row-label">Beat</span>
          <select
            className="bn-field"
            value={beatValue}
            onChange={(e) => {
              const value = e.target.value;
              if (value === beatValue) return;
              setConfirm(value === "" ? "unlink" : (lists.beats.find((b) => b.value === value) ?? null));
            }}
          >
            <option value="">Not linked</option>
            {lists.beats.map((b) => (
              <option key={b.value} value={b.value}>
                {b.label}
              </option>
            ))}
          </select>
        </label>
      ) : null}
      <textarea
        className="bn-text"
        rows={note.kind === "gap" ? 2 : 4}
        autoFocus={note.kind !== "gap"}
        aria-label="Note text"
        placeholder={note.kind === "gap" ? "A remark about this gap (optional)…" : "Write your note…"}
        value={text}
        onChange={(e) => setText(e.target.value)}
        onBlur={storeText}
      />
      {note.kind === "gap" && gap ? <GapSection note={note} view={gap} notes={notes} /> : null}
      {stem ? (
        <ToggleRow
          label="Type"
          value={note.stem ?? "line"}
          options={STEM_FORMS}
          onChange={(v) => update((n) => ({ ...n, stem: (v ?? "line") as StemFormId }))}
        />
      ) : (
        <ToggleRow
          label="Action"
          value={note.action}
          options={NOTE_ACTIONS}
          onChange={(v) => update((n) => ({ ...n, action: v as NoteActionId | null }))}
        />
      )}
      {lists.schedule && !note.done ? (
        <div className="bn-row">
          <span className="bn-row-label">Schedule</span>
          <div className="bn-row-body">
            {planned ? <span>Planned {planned}</span> : null}
            <button
              type="button"
              className="bn-button"
              onClick={() => {
                // The dialog names the note by the text as typed, stored first so nothing typed is lost.
                storeText();
                lists.schedule?.pickDay({ ...note, text }, () => update((n) => ({ ...n, action: "fix" })));
              }}
            >
              {planned ? "Move" : note.action ? "Add to my Schedule" : "Add as Scheduled Task"}
            </button>
          </div>
        </div>
      ) : null}
      <ToggleRow
        label="Category"
        value={note.category}
        options={NOTE_CATEGORIES}
        onChange={(v) => update((n) => ({ ...n, category: v as NoteCategoryId | null }))}
      />
      <ChoiceField
        label="Characters"
        chosen={note.chars}
        choices={lists.chars}
        onToggle={(c) => update((n) => (n.chars.includes(c) ? { ...n, chars: n.chars.filter((x) => x !== c) } : addNoteCharacter(n, c)))}
      />
      <ChoiceField
        label="Locations"
        chosen={note.locations ?? []}
        choices={lists.locations}
        onToggle={(l) =>
          update((n) => {
            const next = toggled(n.locations ?? [], l);
            return { ...n, locations: next.length > 0 ? next : null };
          })
        }
      />
      {lists.arcs.length > 0 || (note.arcs ?? []).length > 0 ? (
        <ChoiceField
          label="Arcs"
          chosen={note.arcs ?? []}
          choices={lists.arcs.map((a) => a.ref)}
          labelOf={(ref) => lists.arcs.find((a) => a.ref === ref)?.label ?? ref}
          groupOf={(ref) => lists.arcs.find((a) => a.ref === ref)?.group ?? ""}
          onToggle={(ref) =>
            update((n) => {
              const next = toggled(n.arcs ?? [], ref);
              return { ...n, arcs: next.length > 0 ? next : null };
            })
          }
        />
      ) : null}
      <div className="bn-foot">
        {wasEmpty ? (
          <button type="button" className="bn-button bn-button-primary" title="Add this note and close it." onClick={finish}>
            Create
          </button>
        ) : (
          <button type="button" className="bn-button bn-button-primary" title="Keep your changes and close this note." onClick={finish}>
            Confirm
          </button>
        )}
      </div>
    </div>
  );
}
