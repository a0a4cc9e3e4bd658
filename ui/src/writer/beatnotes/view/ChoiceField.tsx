// A field of names on a note: the chosen ones, and under "Edit" (or "Add"
// when none is chosen) every name to switch on or off, under its heading
// when it has one, folded again with "Less".

import { useState } from "react";

export interface ChoiceFieldProps {
  label: string;
  chosen: readonly string[];
  choices: readonly string[];
  onToggle(value: string): void;
  labelOf?(value: string): string;
  groupOf?(value: string): string;
}

export function ChoiceField({ label, chosen, choices, onToggle, labelOf = (v) => v, groupOf }: ChoiceFieldProps) {
  const [open, setOpen] = useState(false);
  const all = [...chosen.filter((c) => !choices.includes(c)), ...choices];
  const groups: string[] = [];
  for (const c of all) {
    const g = groupOf?.(c) ?? "";
    if (!groups.includes(g)) groups.push(g);
  }
  const chip = (v: string) => (
    <button
      key={v}
      type="button"
      className={`bn-chip bn-toggle${chosen.includes(v) ? " bn-is-on" : ""}`}
      aria-pressed={chosen.includes(v)}
      onClick={() => onToggle(v)}
    >
      {labelOf(v)}
    </button>
  );
  return (
    <div className="bn-row">
      <span className="bn-row-label">{label}</span>
      <div className="bn-row-body">
        {!open
          ? chosen.map((v) => (
              <span key={v} className="bn-chip bn-is-on">
                {labelOf(v)}
              </span>
            ))
          : null}
        {open
          ? groups.map((g) => (
              <div key={g} className="bn-choice-group">
                {g ? <span className="bn-choice-head">{g}</span> : null}
                {all.filter((c) => (groupOf?.(c) ?? "") === g).map(chip)}
              </div>
            ))
          : null}
        {all.length > 0 ? (
          <button type="button" className="bn-link" onClick={() => setOpen((o) => !o)}>
            {open ? "Less" : chosen.length > 0 ? "Edit" : "Add"}
          </button>
        ) : (
          <span className="bn-muted">None in this project yet</span>
        )}
      </div>
    </div>
  );
}

/** One choice of a short list, or none: clicking the chosen one clears it. */
export function ToggleRow({
  label,
  value,
  options,
  onChange,
}: {
  label: string;
  value: string | null;
  options: readonly { id: string; label: string; hint?: string; color?: string }[];
  onChange(value: string | null): void;
}) {
  return (
    <div className="bn-row">
      <span className="bn-row-label">{label}</span>
      <div className="bn-row-body">
        {options.map((o) => (
          <button
            key={o.id}
            type="button"
            title={o.hint}
            className={`bn-chip bn-toggle${value === o.id ? " bn-is-on" : ""}`}
            style={o.color && value === o.id ? { borderColor: o.color, color: o.color } : undefined}
            aria-pressed={value === o.id}
            onClick={() => onChange(value === o.id ? null : o.id)}
          >
            {o.label}
          </button>
        ))}
      </div>
    </div>
  );
}
