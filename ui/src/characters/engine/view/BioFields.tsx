// The bio: one input per field in table order; every keystroke stores the
// whole bio. "Born" is a date input once it has a value or while focused.

import { useState } from "react";
import { BIO_FIELDS } from "../..";
import { bioOf } from "../model";
import type { EngineData } from "./useEngineData";

export interface BioFieldsProps {
  data: EngineData;
  name: string;
}

export function BioFields({ data, name }: BioFieldsProps) {
  const bio = bioOf(data.records.charBios[name]);
  const [bornFocused, setBornFocused] = useState(false);
  const set = (key: string, value: string) => data.edits.setBio(name, { ...bio, [key]: value });
  return (
    <div className="qm-engine-bio">
      {BIO_FIELDS.map((f) => {
        const value = bio[f.key] ?? "";
        const born = f.key === "born";
        return (
          <label key={f.key} className="qm-engine-field">
            <span className="qm-engine-fieldlabel">{f.label}</span>
            <input
              className="qm-engine-input"
              type={born && (value !== "" || bornFocused) ? "date" : "text"}
              value={value}
              placeholder={born ? "Not set" : (f.hint ?? "–")}
              title={f.hint}
              onFocus={born ? () => setBornFocused(true) : undefined}
              onBlur={born ? () => setBornFocused(false) : undefined}
              onChange={(e) => set(f.key, e.target.value)}
            />
          </label>
        );
      })}
    </div>
  );
}
