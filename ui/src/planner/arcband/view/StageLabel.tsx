// A stage's name edited in place: focus selects it, Enter keeps a changed
// text that is not blank, Escape puts back the name it had. Leaving the
// field keeps the text by the same rule, so nothing typed is lost.

import { useEffect, useRef, useState } from "react";

export interface StageLabelProps {
  label: string;
  /** The stage's name ("Stage {n}" when it has no label), read out and shown in the tooltip. */
  name: string;
  /** What an unnamed stage's field shows while it is not being edited. */
  idle: string;
  /** What an unnamed stage's field asks for while it has focus. */
  prompt: string;
  readOnly: boolean;
  /** Focus the field now (a node was just added for this stage). */
  focusNow: boolean;
  onFocused(): void;
  onCommit(text: string): void;
}

export function StageLabel({ label, name, idle, prompt, readOnly, focusNow, onFocused, onCommit }: StageLabelProps) {
  // What is typed since the field took focus; null shows the label as it stands.
  const [draft, setDraft] = useState<string | null>(null);
  const [focused, setFocused] = useState(false);
  const ref = useRef<HTMLInputElement>(null);
  // Escape ends the edit without keeping it; the blur that follows must not keep the draft either.
  const dropped = useRef(false);
  useEffect(() => {
    if (!focusNow) return;
    ref.current?.focus();
    ref.current?.select();
    onFocused();
  }, [focusNow, onFocused]);
  return (
    <input
      ref={ref}
      className="qm-arc-band-label"
      value={draft ?? label}
      readOnly={readOnly}
      aria-label={name}
      title={readOnly ? name : `${name}. ${prompt}`}
      placeholder={focused && !readOnly ? prompt : idle}
      onChange={(e) => setDraft(e.target.value.replace(/[\r\n]+/g, " "))}
      onFocus={(e) => {
        setFocused(true);
        e.target.select();
      }}
      onBlur={() => {
        setFocused(false);
        const text = (draft ?? "").trim();
        if (!dropped.current && draft !== null && text !== "" && text !== label) onCommit(text);
        setDraft(null);
        dropped.current = false;
      }}
      onKeyDown={(e) => {
        if (e.key === "Enter") {
          e.preventDefault();
          e.currentTarget.blur();
        } else if (e.key === "Escape") {
          e.preventDefault();
          e.stopPropagation();
          dropped.current = true;
          e.currentTarget.blur();
        }
      }}
    />
  );
}
