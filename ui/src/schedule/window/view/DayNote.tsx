// A day's note: at most 200 characters, kept when the field loses focus.

import { useState } from "react";
import { setDayNote } from "../../store";

export function DayNote({ day, text }: { day: string; text: string }) {
  const [draft, setDraft] = useState(text);
  return (
    <section className="qm-sched-pane-part" aria-label="A note for this day">
      <h4>A note for this day</h4>
      <textarea
        className="qm-sched-note"
        aria-label="A note for this day"
        maxLength={200}
        rows={2}
        value={draft}
        placeholder="Stuck on chapter 9, Research trip, Edits back"
        onChange={(e) => setDraft(e.target.value)}
        onBlur={() => {
          if (draft.trim() !== text) setDayNote(day, draft);
        }}
      />
    </section>
  );
}
