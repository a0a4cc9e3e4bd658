// One note open in the Notes panel: its text (for a stem, its look and its
// picture beside it), and under "Add details" its form, category, task, card,
// boards and tags; done, delete and close.

import { useEffect, useRef, useState } from "react";
import { NOTE_ACTIONS, NOTE_CATEGORIES, STEM_FORMS, isStem, type Board, type NoteActionId, type StickyNote } from "../../model";
import { addNoteCharacter, type ArcChoice, pinNote, sceneChoices, sceneValueOf, setNoteAction, toggleNoteBoard } from "../model";
import { useAppSettings } from "../../../settings/hooks";
import { StemSheet, StemSheetDownload, StemStylePicker } from "../../stems/view";
import { TagList } from "./TagList";

export interface NoteDetailsProps {
  note: StickyNote;
  board: Board;
  boards: readonly Board[];
  allChars: readonly string[];
  allLocations: readonly string[];
  /** The project's arcs a note can name. */
  arcs: readonly ArcChoice[];
  /** True while the note was just made and is being written. */
  fresh: boolean;
  onChange(next: StickyNote): void;
  onClose(): void;
  onDelete(): void;
}

function placeholderOf(note: StickyNote): string {
  if (note.kind === "gap") return "A remark about this gap (optional)…";
  return isStem(note) ? "Write the line…" : "Write your note…";
}

function Choice({
  label,
  value,
  options,
  onChange,
}: {
  label: string;
  value: string;
  options: readonly { id: string; label: string; hint?: string }[];
  onChange(v: string): void;
}) {
  return (
    <label className="qm-notes-field">
      <span className="qm-notes-field-label">{label}</span>
      <select value={value} onChange={(e) => onChange(e.target.value)}>
        {options.map((o) => (
          <option key={o.id} value={o.id} title={o.hint}>
            {o.label}
          </option>
        ))}
      </select>
    </label>
  );
}

const NONE = { id: "", label: "None" };

export function NoteDetails({ note, board, boards, allChars, allLocations, arcs, fresh, onChange, onClose, onDelete }: NoteDetailsProps) {
  const [details, setDetails] = useState(false);
  const [taskSaid, setTaskSaid] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const area = useRef<HTMLTextAreaElement>(null);
  const stem = isStem(note);
  const scenes = sceneChoices(board);
  const sceneValue = sceneValueOf(note, board.id);
  const listedEverywhere = note.plannerIds === null || note.plannerIds.length === 0;
  const word = stem ? "stem" : note.action ? "task" : "note";

  useEffect(() => {
    if (fresh) area.current?.focus();
  }, [fresh]);

  return (
    <div
      className="qm-notes-editor"
      onKeyDown={(e) => {
        if (!fresh) return;
        if (e.key === "Escape" || (e.key === "Enter" && (e.metaKey || e.ctrlKey))) {
          e.preventDefault();
          onClose();
        }
      }}
    >
      <textarea
        ref={area}
        className="qm-notes-text"
        rows={5}
        value={note.text}
        placeholder={placeholderOf(note)}
        aria-label="Note text"
        onChange={(e) => onChange({ ...note, text: e.target.value })}
      />
      {stem ? <StemLook note={note} onChange={onChange} /> : null}
      <button type="button" className="qm-notes-link" aria-expanded={details} onClick={() => setDetails((d) => !d)}>
        {details ? "Hide details" : "Add details"}
      </button>
      {details ? (
        <div className="qm-notes-details">
          {stem ? (
            <Choice
              label="Type"
              value={note.stem ?? "line"}
              options={STEM_FORMS}
              onChange={(v) => onChange({ ...note, stem: v as StickyNote["stem"] })}
            />
          ) : null}
          <Choice
            label="Category"
            value={note.category ?? ""}
            options={[NONE, ...NOTE_CATEGORIES]}
            onChange={(v) => onChange({ ...note, category: v === "" ? null : (v as StickyNote["category"]) })}
          />
          {!stem ? (
            <Choice
              label="Action"
              value={note.action ?? ""}
              options={[NONE, ...NOTE_ACTIONS]}
              onChange={(v) => {
                const next = setNoteAction(note, v === "" ? null : (v as NoteActionId));
                if (next.becameTask) setTaskSaid(true);
                onChange(next.note);
              }}
            />
          ) : null}
          {taskSaid && note.action !== null ? (
            <p className="qm-notes-said" role="status">
              This note is now a task. You&apos;ll find it under Tasks.
            </p>
          ) : null}
          <div className="qm-notes-field">
            <span className="qm-notes-field-label">Schedule</span>
            <span className="qm-notes-muted">Schedule is not available in this version yet.</span>
          </div>
          <label className="qm-notes-field">
            <span className="qm-notes-field-label">Scene</span>
            {sceneValue === "other" ? (
              <span className="qm-notes-muted">
                On another board{" "}
                <button type="button" className="qm-notes-link" onClick={() => onChange(pinNote(note, board, null))}>
                  Unlink
                </button>
              </span>
            ) : (
              <select
                value={sceneValue}
                onChange={(e) => onChange(pinNote(note, board, scenes.find((s) => s.value === e.target.value) ?? null))}
              >
                <option value="">Not linked</option>
                {scenes.map((s) => (
                  <option key={s.value} value={s.value}>
                    {s.label}
                  </option>
                ))}
              </select>
            )}
          </label>
          {boards.length > 1 ? (
            <div className="qm-notes-field">
              <span className="qm-notes-field-label">Boards</span>
              <div className="qm-notes-boards">
                <label>
                  <input
                    type="checkbox"
                    checked={listedEverywhere}
                    onChange={(e) => onChange({ ...note, plannerIds: e.target.checked ? null : [board.id] })}
                  />
                  All boards
                </label>
                {!listedEverywhere
                  ? boards.map((b) => (
                      <label key={b.id}>
                        <input
                          type="checkbox"
                          checked={note.plannerIds?.includes(b.id) ?? false}
                          onChange={(e) => onChange(toggleNoteBoard(note, b.id, e.target.checked))}
                        />
                        {b.name}
                      </label>
                    ))
                  : null}
              </div>
            </div>
          ) : null}
          <TagList
            label="Characters"
            values={note.chars}
            choices={allChars}
            onAdd={(c) => onChange(addNoteCharacter(note, c))}
            onRemove={(c) => onChange({ ...note, chars: note.chars.filter((x) => x !== c) })}
          />
          <TagList
            label="Locations"
            values={note.locations ?? []}
            choices={allLocations}
            onAdd={(l) => onChange({ ...note, locations: [...(note.locations ?? []), l] })}
            onRemove={(l) => {
              const left = (note.locations ?? []).filter((x) => x !== l);
              onChange({ ...note, locations: left.length > 0 ? left : null });
            }}
          />
          {arcs.length > 0 || (note.arcs ?? []).length > 0 ? (
            <TagList
              label="Arcs"
              values={note.arcs ?? []}
              choices={arcs.map((a) => a.ref)}
              labelOf={(ref) => arcs.find((a) => a.ref === ref)?.label ?? ref}
              groupOf={(ref) => arcs.find((a) => a.ref === ref)?.group ?? ""}
              onAdd={(ref) => onChange({ ...note, arcs: [...(note.arcs ?? []), ref] })}
              onRemove={(ref) => {
                const left = (note.arcs ?? []).filter((x) => x !== ref);
                onChange({ ...note, arcs: left.length > 0 ? left : null });
              }}
            />
          ) : null}
        </div>
      ) : null}
      <div className="qm-notes-editor-actions">
        <button
          type="button"
          className={`qm-button${note.done ? " qm-notes-done" : ""}`}
          onClick={() => onChange({ ...note, done: !note.done })}
        >
          {note.done ? "✓ Completed" : "Mark done"}
        </button>
        <button type="button" className="qm-button qm-button-danger" onClick={() => setConfirming(true)}>
          Delete
        </button>
        <span className="qm-notes-spacer" />
        <button type="button" className="qm-button qm-button-primary qm-notes-close" onClick={onClose}>
          Done
        </button>
      </div>
      {confirming ? (
        <div className="qm-notes-confirm" role="alertdialog" aria-label={`Delete this ${word}?`}>
          <span>Delete this {word}?</span>
          <button type="button" className="qm-button" onClick={() => setConfirming(false)}>
            Cancel
          </button>
          <button type="button" className="qm-button qm-button-danger" onClick={onDelete}>
            Delete
          </button>
        </div>
      ) : null}
    </div>
  );
}

// The sheet beside the editor is drawn this wide, so its saved picture keeps the same grid.
const SHEET_SHOWN_WIDTH = 120;

/** A stem's sheet, its own colour and typeface, and the sheet saved as a picture. */
function StemLook({ note, onChange }: { note: StickyNote; onChange(next: StickyNote): void }) {
  const fallback = useAppSettings().appearance.stemFont;
  const font = typeof note.stemFont === "string" && note.stemFont !== "" ? note.stemFont : fallback;
  const color = typeof note.stemColor === "string" ? note.stemColor : null;
  return (
    <div className="qm-notes-stemlook">
      <div className="qm-notes-stemsheet">
        <StemSheet text={note.text} color={color} font={font} done={note.done} />
      </div>
      <div className="qm-notes-stemtools">
        <StemStylePicker look={{ color, font }} onChange={(l) => onChange({ ...note, stemColor: l.color, stemFont: l.font })} />
        <span className="qm-notes-muted">Colour and font</span>
        <StemSheetDownload text={note.text} color={color} font={font} shownWidth={SHEET_SHOWN_WIDTH} />
      </div>
    </div>
  );
}
