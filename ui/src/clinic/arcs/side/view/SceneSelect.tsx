// A scene chooser of the active board: every card, its stack cards under it.

import type { SceneChoice } from "../model";

export interface SceneSelectProps {
  choices: readonly SceneChoice[];
  value: string;
  placeholder: string;
  ariaLabel: string;
  onChoose(choice: SceneChoice | null): void;
}

export function SceneSelect({ choices, value, placeholder, ariaLabel, onChoose }: SceneSelectProps) {
  return (
    <select
      className="qm-arcside-select"
      aria-label={ariaLabel}
      value={value}
      onChange={(e) => onChoose(choices.find((c) => c.value === e.target.value) ?? null)}
    >
      <option value="">{placeholder}</option>
      {choices.map((c) => (
        <option key={c.value} value={c.value}>
          {c.label}
        </option>
      ))}
    </select>
  );
}
