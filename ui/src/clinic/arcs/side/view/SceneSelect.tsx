// A scene chooser: every card of the active board, its stack cards under it, and
// when offered, the scenes of the other boards under their names.

import type { SceneChoice } from "../model";

export interface SceneSelectProps {
  choices: readonly SceneChoice[];
  value: string;
  placeholder: string;
  ariaLabel: string;
  onChoose(choice: SceneChoice | null): void;
}

const option = (c: SceneChoice) => (
  <option key={c.value} value={c.value}>
    {c.label}
  </option>
);

export function SceneSelect({ choices, value, placeholder, ariaLabel, onChoose }: SceneSelectProps) {
  // Scenes of other boards are grouped under their board's name.
  const here = choices.filter((c) => !c.board);
  const boards = new Map<string, SceneChoice[]>();
  for (const c of choices) {
    if (!c.board) continue;
    const list = boards.get(c.board.name);
    if (list) list.push(c);
    else boards.set(c.board.name, [c]);
  }
  return (
    <select
      className="qm-arcside-select"
      aria-label={ariaLabel}
      value={value}
      onChange={(e) => onChoose(choices.find((c) => c.value === e.target.value) ?? null)}
    >
      <option value="">{placeholder}</option>
      {here.map(option)}
      {[...boards].map(([name, list]) => (
        <optgroup key={name} label={name}>
          {list.map(option)}
        </optgroup>
      ))}
    </select>
  );
}
