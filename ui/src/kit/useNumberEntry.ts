// The behaviour of a whole-number field: a number typed inside the range is
// handed on at once (rounded); anything else stays in the field until it
// loses focus or Enter is pressed, when a number is clamped and handed on,
// and the field shows the value in force again.

import { useEffect, useState, type ChangeEvent, type KeyboardEvent } from "react";
import { finalNumber, liveNumber } from "./numberEntry";

/** The props an `<input>` takes to behave as a whole-number field. */
export interface NumberEntryProps {
  value: string;
  onFocus(): void;
  onChange(e: ChangeEvent<HTMLInputElement>): void;
  onBlur(): void;
  onKeyDown(e: KeyboardEvent<HTMLInputElement>): void;
}

/** The input props of a whole-number field over `value`, handing changes to `onChange`. */
export function useNumberEntry(value: number, min: number, max: number, onChange: (value: number) => void): NumberEntryProps {
  const [text, setText] = useState(String(value));
  const [editing, setEditing] = useState(false);
  useEffect(() => {
    if (!editing) setText(String(value));
  }, [value, editing]);

  const settle = () => {
    const n = finalNumber(text, { min, max });
    setEditing(false);
    setText(String(n ?? value));
    if (n !== null && n !== value) onChange(n);
  };

  return {
    value: text,
    onFocus: () => setEditing(true),
    onChange: (e) => {
      setEditing(true);
      setText(e.target.value);
      const n = liveNumber(e.target.value, { min, max });
      if (n !== null && n !== value) onChange(n);
    },
    onBlur: settle,
    onKeyDown: (e) => {
      if (e.key === "Enter") settle();
    },
  };
}
