// A whole-number field: what is typed counts at once when it is a number in
// range; leaving the field or Enter takes any number, clamped, and puts back
// the value in force when the entry was empty or not a number.

import { useEffect, useState } from "react";
import { finalNumber, liveNumber } from "../../model/numberEntry";

/** Props of `NumberField`. */
export interface NumberFieldProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step?: number;
  /** A word after the field ("minutes"). */
  unit?: string;
  onChange(value: number): void;
}

/** A number input that commits whole numbers inside its range. */
export function NumberField({ label, value, min, max, step = 1, unit, onChange }: NumberFieldProps) {
  const [text, setText] = useState(String(value));
  const [editing, setEditing] = useState(false);
  useEffect(() => {
    if (!editing) setText(String(value));
  }, [value, editing]);

  const commit = () => {
    const n = finalNumber(text, { min, max });
    setEditing(false);
    if (n === null) {
      setText(String(value));
      return;
    }
    setText(String(n));
    if (n !== value) onChange(n);
  };

  return (
    <span className="qm-settings-number">
      <input
        type="number"
        aria-label={label}
        className="qm-settings-input qm-settings-number-input"
        value={text}
        min={min}
        max={max}
        step={step}
        onFocus={() => setEditing(true)}
        onChange={(e) => {
          setEditing(true);
          setText(e.target.value);
          const n = liveNumber(e.target.value, { min, max });
          if (n !== null && n !== value) onChange(n);
        }}
        onBlur={commit}
        onKeyDown={(e) => {
          if (e.key === "Enter") commit();
        }}
      />
      {unit ? <span className="qm-settings-unit">{unit}</span> : null}
    </span>
  );
}
