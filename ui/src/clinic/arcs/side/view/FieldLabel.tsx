// A field's label, with its hint under it until the field is filled.

import type { ReactNode } from "react";
import type { FieldText } from "../model";

export function FieldLabel({ text, filled, children }: { text: FieldText; filled: boolean; children?: ReactNode }) {
  return (
    <div className="qm-arcside-field">
      <div className="qm-arcside-label">
        {text.label}
        {children}
      </div>
      {filled ? null : <div className="qm-arcside-hint">{text.hint}</div>}
    </div>
  );
}
