// A name edited in place: focused and selected at once; Enter or leaving the
// field keeps the text, Escape leaves the name as it was.

import { useEffect, useRef, useState } from "react";

export interface InlineNameFieldProps {
  initial: string;
  className?: string;
  ariaLabel: string;
  placeholder?: string;
  onCommit(text: string): void;
  onCancel(): void;
}

export function InlineNameField({ initial, className, ariaLabel, placeholder, onCommit, onCancel }: InlineNameFieldProps) {
  const [text, setText] = useState(initial);
  const ref = useRef<HTMLInputElement>(null);
  // Enter and blur both end the edit; only the first of them counts.
  const done = useRef(false);
  useEffect(() => {
    ref.current?.focus();
    ref.current?.select();
  }, []);
  const finish = (keep: boolean) => {
    if (done.current) return;
    done.current = true;
    if (keep) onCommit(text);
    else onCancel();
  };
  return (
    <input
      ref={ref}
      className={className}
      aria-label={ariaLabel}
      placeholder={placeholder}
      value={text}
      onChange={(e) => setText(e.target.value)}
      onKeyDown={(e) => {
        if (e.key === "Enter") {
          e.preventDefault();
          finish(true);
        } else if (e.key === "Escape") {
          e.preventDefault();
          e.stopPropagation();
          finish(false);
        }
      }}
      onBlur={() => finish(true)}
    />
  );
}
