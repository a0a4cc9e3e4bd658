// A whole-number field of the writing form, with the settings dialog's
// entry rule: a number in range is stored while typing, anything else is
// settled (clamped, or put back) on leaving the field or Enter.

import { useNumberEntry } from "../../../kit/useNumberEntry";

/** Props of `FormNumber`. */
export interface FormNumberProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step?: number;
  onChange(value: number): void;
}

/** A number input that stores whole numbers inside its range. */
export function FormNumber({ label, value, min, max, step = 1, onChange }: FormNumberProps) {
  const entry = useNumberEntry(value, min, max, onChange);
  return <input type="number" className="qm-wsf-number" aria-label={label} min={min} max={max} step={step} {...entry} />;
}
