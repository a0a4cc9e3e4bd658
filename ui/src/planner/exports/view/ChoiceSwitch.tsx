// The two-way switch of the export dialogs ("Active board" / "All boards",
// "Custom" / "Select All").

import "./exports.css";

export interface ChoiceSwitchProps<T> {
  label: string;
  choices: readonly (readonly [T, string])[];
  value: T;
  onChange(value: T): void;
}

export function ChoiceSwitch<T>({ label, choices, value, onChange }: ChoiceSwitchProps<T>) {
  return (
    <div className="qm-export-switch" role="radiogroup" aria-label={label}>
      {choices.map(([v, text]) => (
        <button
          key={text}
          type="button"
          role="radio"
          aria-checked={value === v}
          className={value === v ? "is-on" : ""}
          onClick={() => onChange(v)}
        >
          {text}
        </button>
      ))}
    </div>
  );
}
