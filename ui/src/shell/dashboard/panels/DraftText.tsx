// A text field of a Dashboard panel that keeps what the writer types while it
// has the focus: the planner's next state may arrive before the typed text has
// been sent, and must not take letters back from under the cursor.

import { useState, type InputHTMLAttributes, type TextareaHTMLAttributes } from "react";

interface DraftProps {
  value: string;
  onText(text: string): void;
}

function useDraft({ value, onText }: DraftProps) {
  const [draft, setDraft] = useState<string | null>(null);
  return {
    value: draft ?? value,
    onFocus: () => setDraft(value),
    onBlur: () => setDraft(null),
    onChange: (e: { target: { value: string } }) => {
      setDraft(e.target.value);
      onText(e.target.value);
    },
  };
}

export function DraftTextArea({
  value,
  onText,
  ...rest
}: DraftProps & Omit<TextareaHTMLAttributes<HTMLTextAreaElement>, "value" | "onChange">) {
  return <textarea {...rest} {...useDraft({ value, onText })} />;
}

export function DraftInput({ value, onText, ...rest }: DraftProps & Omit<InputHTMLAttributes<HTMLInputElement>, "value" | "onChange">) {
  return <input {...rest} {...useDraft({ value, onText })} />;
}
