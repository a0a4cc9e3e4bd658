// A whole-number field: what is typed counts at once when it is a number in
// range; leaving the field or Enter takes any number, clamped, and puts back
// the value in force when the entry was empty or not a number.

import { useNumberEntry } from "../../../../kit/useNumberEntry";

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
  const entry = useNumberEntry(value, min, max, onChange);
  return (
    <span className="qm-settings-number">
      <input
        type="number"
        aria-label={label}
        className="qm-settings-input qm-settings-number-input"
        min={min}
        max={max}
        step={step}
        {...entry}
      />
      {unit ? <span className="qm-settings-unit">{unit}</span> : null}
    </span>
  );
}
