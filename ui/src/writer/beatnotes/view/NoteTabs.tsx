// The Notes / Tasks / Stems tabs of the beat notes panel and the Manuscript's
// strip, each with its open count, and whatever the host puts at their end.

import type { ReactNode } from "react";
import type { NoteArea } from "../../../planner/model";
import { BEAT_NOTE_TABS } from "../model";
import type { BeatNotesState } from "./useBeatNotes";

export interface NoteTabsProps {
  notes: BeatNotesState;
  /** The open count each tab shows (none when 0 or absent). */
  counts: Partial<Record<NoteArea, number>>;
  children?: ReactNode;
}

export function NoteTabs({ notes, counts, children }: NoteTabsProps) {
  return (
    <div className="bn-tabs" role="tablist">
      {BEAT_NOTE_TABS.map((t) => (
        <button
          key={t.area}
          type="button"
          role="tab"
          aria-selected={notes.tab === t.area}
          className={`bn-tab${notes.tab === t.area ? " bn-is-on" : ""}`}
          onClick={() => {
            notes.setTab(t.area);
            notes.setEditing(null);
          }}
        >
          {t.label}
          {(counts[t.area] ?? 0) > 0 ? <span className="bn-count">{counts[t.area]}</span> : null}
        </button>
      ))}
      <span className="bn-grow" />
      {children}
    </div>
  );
}
