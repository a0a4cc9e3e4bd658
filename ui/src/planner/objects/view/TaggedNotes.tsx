// The quick notes tagged to the object, over every board.

import { useMemo } from "react";
import { mergeProjectNotes, type Board } from "../../model";
import { notesTaggedTo } from "..";

export function TaggedNotes({ board, boards, id }: { board: Board; boards: readonly Board[]; id: string }) {
  // Every board's notes, the active board's first and as the page draws it.
  const notes = useMemo(
    () =>
      notesTaggedTo(
        mergeProjectNotes([board, ...boards.filter((b) => b.id !== board.id)]).map((p) => p.note),
        id,
      ),
    [board, boards, id],
  );
  return (
    <section className="qm-objects-notes">
      <h3>Notes</h3>
      {notes.length === 0 ? (
        <p className="qm-objects-empty">No notes tagged to this object yet.</p>
      ) : (
        <ul>
          {notes.map((n) => (
            <li key={n.id} style={{ borderLeftColor: n.color ?? undefined }}>
              {n.text}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
