// The quick notes tagged to the object, over every board.

import { useMemo } from "react";
import { mergeProjectNotes, type Board } from "../../model";
import { notesTaggedTo } from "..";

export function TaggedNotes({ session, board, id }: { session: object; board: Board; id: string }) {
  // Every board's notes, the active board's as the page draws it.
  const notes = useMemo(() => {
    const stored = (session as { getState?: () => { boards?: readonly Board[] } }).getState?.().boards ?? [];
    const boards = [board, ...stored.filter((b) => b.id !== board.id)];
    return notesTaggedTo(
      mergeProjectNotes(boards).map((p) => p.note),
      id,
    );
  }, [session, board, id]);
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
