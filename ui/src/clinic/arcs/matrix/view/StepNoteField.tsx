// The note on one step of an arc, typed straight into its card. Typing in
// one note is one undo step, however long the writer types.

import { useRef, useState } from "react";

export interface StepNoteFieldProps {
  value: string;
  /** `step` is true for the first change since the field was entered. */
  onChange(text: string, step: boolean): void;
}

export function StepNoteField({ value, onChange }: StepNoteFieldProps) {
  const [text, setText] = useState(value);
  const typed = useRef(false);
  const [seen, setSeen] = useState(value);
  // A note changed elsewhere (undo, another panel) shows here.
  if (value !== seen) {
    setSeen(value);
    setText(value);
  }
  return (
    <textarea
      className="qm-arc-cell-note"
      aria-label="Note on this step"
      placeholder="What happens to this arc here…"
      rows={3}
      value={text}
      onFocus={() => (typed.current = false)}
      onChange={(e) => {
        setText(e.target.value);
        setSeen(e.target.value);
        onChange(e.target.value, !typed.current);
        typed.current = true;
      }}
    />
  );
}
