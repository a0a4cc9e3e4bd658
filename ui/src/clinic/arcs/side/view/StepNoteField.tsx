// The note on one step of an arc, as plain text under its key (the card's uid
// where it has one, so the note follows the card).

import { setArcNote, type ArcKind } from "../../model";
import type { ArcItem } from "../../../../planner/model";
import { useTypingStep } from "./useTypingStep";
import type { ArcService } from "../..";

export interface StepNoteFieldProps {
  kind: ArcKind;
  arc: ArcItem & { id: string };
  noteKey: string;
  service: ArcService;
}

/** The step's note text, or "". */
export function stepNoteText(arc: ArcItem, key: string): string {
  const notes = arc.arcNotes as Record<string, { note?: unknown }> | undefined;
  const n = notes && typeof notes === "object" ? notes[key] : undefined;
  return n && typeof n.note === "string" ? n.note : "";
}

export function StepNoteField({ kind, arc, noteKey, service }: StepNoteFieldProps) {
  const step = useTypingStep();
  const notes = arc.arcNotes as Record<string, { color?: string | null; word?: string }> | undefined;
  const had = notes?.[noteKey];
  return (
    <textarea
      className="qm-arcside-stepnote"
      aria-label="Step note"
      placeholder="A note on this step…"
      value={stepNoteText(arc, noteKey)}
      onFocus={step.onFocus}
      onChange={(e) =>
        service.replace(
          kind,
          arc.id,
          (a) => setArcNote(a, noteKey, { note: e.target.value, color: had?.color ?? null, word: had?.word }),
          step.next(),
        )
      }
    />
  );
}
