// The category chooser of an entry list; motivations come in their two groups.

import type { EntryKindInfo } from "../model";

export interface ChoiceSelectProps {
  info: EntryKindInfo;
  value: string;
  label: string;
  onChoose(id: string): void;
}

export function ChoiceSelect({ info, value, onChoose, label }: ChoiceSelectProps) {
  const groups = [...new Set(info.choices.map((c) => c.group ?? ""))];
  const options = (group: string) =>
    info.choices
      .filter((c) => (c.group ?? "") === group)
      .map((c) => (
        <option key={c.id} value={c.id}>
          {c.label}
        </option>
      ));
  return (
    <select className="qm-engine-select" aria-label={label} value={value} onChange={(e) => onChoose(e.target.value)}>
      {groups.length === 1 && groups[0] === ""
        ? options("")
        : groups.map((g) => (
            <optgroup key={g} label={g}>
              {options(g)}
            </optgroup>
          ))}
    </select>
  );
}
