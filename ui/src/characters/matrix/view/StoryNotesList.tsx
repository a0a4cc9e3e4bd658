// "In your story": the connections the scenes do not play out yet, five at a
// time, each made into an orphan scene or set aside.

import { useState } from "react";
import { shownNotes, type StoryNote } from "../../matrixmodel";

export interface StoryNotesListProps {
  notes: readonly StoryNote[];
  onScene(note: StoryNote): void;
  onDismiss(note: StoryNote): void;
}

/** The story notes of the sidebar; nothing when there are none. */
export function StoryNotesList({ notes, onScene, onDismiss }: StoryNotesListProps) {
  const [open, setOpen] = useState(false);
  if (notes.length === 0) return null;
  const { shown, more } = shownNotes(notes, open);
  return (
    <section className="qm-cmm-notes-box" aria-label="In your story">
      <h3>In your story · {notes.length}</h3>
      <p className="qm-cmm-muted">Connections the scenes don’t play out yet.</p>
      <ul>
        {shown.map((note) => (
          <li key={note.key} className="qm-cmm-note">
            <p>{note.text}</p>
            <div className="qm-cmm-card-actions">
              <button
                type="button"
                className="qm-cmm-mini"
                title="Make an Orphan Scene where this can play out"
                onClick={() => onScene(note)}
              >
                Add to Orphan Scenes
              </button>
              <button type="button" className="qm-cmm-mini" title="Set this aside" onClick={() => onDismiss(note)}>
                Not now
              </button>
            </div>
          </li>
        ))}
      </ul>
      {(more > 0 || open) && notes.length > 5 && (
        <button type="button" className="qm-cmm-link" onClick={() => setOpen((v) => !v)}>
          {open ? "Show fewer" : `Show ${more} more`}
        </button>
      )}
    </section>
  );
}
