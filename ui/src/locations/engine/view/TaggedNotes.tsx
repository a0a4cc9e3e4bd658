// The notes tagged with the location, each opened in the Notes panel, all of
// them listed there, and a new note tagged with it.

import { notePreview, placeNotes } from "../model";
import type { LocationEngineProps } from "./engineProps";

export function TaggedNotes({ engine, name }: { engine: LocationEngineProps; name: string }) {
  const notes = placeNotes(engine.notes, name);
  return (
    <section className="qm-le-notes" aria-label="Tagged Notes">
      <div className="qm-le-sectionhead">
        <h4>Notes{notes.length > 0 ? <span className="qm-le-muted"> · {notes.length}</span> : null}</h4>
        <span className="qm-le-links">
          {notes.length > 0 ? (
            <button type="button" className="qm-le-link" onClick={() => engine.onViewNotes(name)}>
              View all →
            </button>
          ) : null}
          <button type="button" className="qm-le-link" onClick={() => engine.onAddNote(name)}>
            + Add note
          </button>
        </span>
      </div>
      {notes.length === 0 ? (
        <p className="qm-le-empty">No notes tagged to this location yet.</p>
      ) : (
        <ul className="qm-le-notelist">
          {notes.slice(0, 6).map((n) => (
            <li key={n.id}>
              <button
                type="button"
                className={`qm-le-note${n.done ? " is-done" : ""}`}
                style={{ borderLeftColor: n.color }}
                onClick={() => engine.onOpenNote(n.id)}
              >
                {notePreview(n.text) || "Empty note"}
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
