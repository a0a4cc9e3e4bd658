// Scene Goals: what the protagonist wants, what stands in the way, and what
// has changed by the end. Each field grows with its text.

import type { BeatPurpose } from "../../model/beatWriterRequest";
import { PURPOSE_FIELDS, hasPurpose, type PurposeField } from "../model";

/** Props of `SceneGoals`. */
export interface SceneGoalsProps {
  purpose: BeatPurpose | null;
  /** Absent where the card keeps no purpose of its own (a stacked card shows its slot's). */
  onChange?: (key: PurposeField, text: string) => void;
}

export function SceneGoals({ purpose, onChange }: SceneGoalsProps) {
  if (!onChange && !hasPurpose(purpose)) return <p className="qm-scx-empty">Scene Goals are set on the first card of this stack.</p>;
  return (
    <div className="qm-scx-goals">
      {PURPOSE_FIELDS.map(({ key, label, placeholder }) => (
        <label key={key} className="qm-scx-field">
          <span className="qm-scx-field-label">{label}</span>
          <textarea
            className="qm-scx-grow"
            rows={1}
            value={purpose?.[key] ?? ""}
            placeholder={placeholder}
            readOnly={!onChange}
            aria-label={label}
            onChange={(e) => onChange?.(key, e.target.value)}
            onInput={(e) => grow(e.currentTarget)}
            ref={(el) => {
              if (el) grow(el);
            }}
          />
        </label>
      ))}
    </div>
  );
}

/** A text field as tall as its text. */
export function grow(el: HTMLTextAreaElement): void {
  el.style.height = "auto";
  el.style.height = `${el.scrollHeight}px`;
}
