// The note card of one step in the path view: the step's note and Beat Key
// under its key (the card's uid where it has one, so the note follows the
// card). Typing in it is one undo step; so is each Beat Key chosen.

import { ArcNoteCard, type WordPickerSource } from "../../beatkeys/view";
import { setArcNote, type ArcKind, type ArcNote } from "../../model";
import type { ArcItem } from "../../../../planner/model";
import type { ArcSideService } from "./useSideContext";
import { useTypingStep } from "./useTypingStep";

export interface StepNoteFieldProps {
  kind: ArcKind;
  arc: ArcItem & { id: string };
  slot: number;
  noteKey: string;
  service: ArcSideService;
  width: number;
  words: WordPickerSource;
}

/** The note kept under a key, or null. */
export function stepNote(arc: ArcItem, key: string): ArcNote | null {
  const notes = arc.arcNotes as Record<string, Partial<ArcNote>> | undefined;
  const n = notes && typeof notes === "object" ? notes[key] : undefined;
  if (!n || typeof n !== "object") return null;
  return {
    note: typeof n.note === "string" ? n.note : "",
    color: typeof n.color === "string" ? n.color : null,
    ...(n.word ? { word: n.word } : {}),
  };
}

export function StepNoteField({ kind, arc, slot, noteKey, service, width, words }: StepNoteFieldProps) {
  const step = useTypingStep();
  return (
    <div className="qm-arcside-stepnote" onFocus={step.onFocus}>
      <ArcNoteCard
        slot={slot}
        arcNote={stepNote(arc, noteKey)}
        cardW={width}
        lines={2}
        wordPicker={words}
        onUpdate={(_slot, note) => service.replace(kind, arc.id, (a) => setArcNote(a, noteKey, note), step.next())}
      />
    </div>
  );
}
