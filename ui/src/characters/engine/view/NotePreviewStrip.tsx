// The sticky notes tagged with a character: open ones first, newest first;
// each opens in the Notes panel, which also lists them all or takes a new one.

import { addNoteFor, openNote, viewCharacterNotes } from "../engineRequests";
import { taggedNotes } from "../model";
import type { EngineData } from "./useEngineData";

export interface NotePreviewStripProps {
  data: EngineData;
  name: string;
}

const preview = (text: string) => {
  const one = text.replace(/\s+/g, " ").trim();
  return one.length > 90 ? `${one.slice(0, 90)}…` : one;
};

export function NotePreviewStrip({ data, name }: NotePreviewStripProps) {
  const notes = taggedNotes(data.notes, name);
  return (
    <section className="qm-engine-notes" aria-label="Tagged Notes">
      <div className="qm-engine-sectionhead">
        <h4>Tagged Notes{notes.length > 0 ? <span className="qm-engine-muted"> · {notes.length}</span> : null}</h4>
        <button type="button" className="qm-engine-link" onClick={() => viewCharacterNotes(name)}>
          View all →
        </button>
      </div>
      {notes.length === 0 ? (
        <p className="qm-engine-empty">No notes tagged to this character yet.</p>
      ) : (
        <ul className="qm-engine-notelist">
          {notes.slice(0, 6).map((n) => (
            <li key={n.id}>
              <button
                type="button"
                className={`qm-engine-note${n.done ? " is-done" : ""}`}
                style={{ borderLeftColor: n.color }}
                onClick={() => openNote(n.id)}
              >
                {preview(n.text) || "Empty note"}
              </button>
            </li>
          ))}
        </ul>
      )}
      <button type="button" className="qm-engine-add" onClick={() => addNoteFor(name)}>
        + Add new note
      </button>
    </section>
  );
}
