// The label field under a gap just typed: Enter or leaving it stores the
// label, Escape stores none.

import type { GapFieldState } from "./useGapField";

/** What the field is given. */
export interface GapFieldProps {
  field: GapFieldState;
  onLabel(label: string): void;
  onStore(label: string | null): void;
}

/** The field, placed under its gap. */
export function GapField({ field, onLabel, onStore }: GapFieldProps) {
  return (
    <div className="bw-gap-field" style={{ top: field.top, left: Math.max(0, field.left) }}>
      <label>
        <span>Gap</span>
        <input
          autoFocus
          placeholder="What's missing? (optional)"
          value={field.label}
          onChange={(e) => onLabel(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              onStore(field.label);
            } else if (e.key === "Escape") {
              e.preventDefault();
              e.stopPropagation();
              onStore(null);
            }
          }}
          onBlur={() => onStore(field.label)}
        />
      </label>
    </div>
  );
}
