// The Scene Purpose dialog of the stack viewer: the slot's goal, conflict
// and outcome, each written at once.

import { useEffect, useRef } from "react";
import type { ScenePurpose } from "../../model/board";
import "./stacks.css";

/** Props of the Scene Purpose dialog. */
export interface ScenePurposeDialogProps {
  title: string | null;
  purpose: ScenePurpose | null;
  onChange: (purpose: ScenePurpose) => void;
  onClose: () => void;
}

const FIELDS: readonly { key: keyof ScenePurpose; label: string; placeholder: string }[] = [
  { key: "goal", label: "Scene Goal", placeholder: "What does the protagonist want in this scene?" },
  { key: "conflict", label: "Scene Conflict", placeholder: "What stands in the way?" },
  { key: "outcome", label: "Scene Outcome", placeholder: "What changes by the end of this scene?" },
];

/** The Scene Purpose dialog; Escape and a click on the backdrop close it (and only it). */
export function ScenePurposeDialog({ title, purpose, onChange, onClose }: ScenePurposeDialogProps) {
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.stopPropagation();
      close.current();
    };
    document.addEventListener("keydown", onKey, true);
    return () => document.removeEventListener("keydown", onKey, true);
  }, []);
  const value = purpose ?? { goal: null, conflict: null, outcome: null };
  return (
    <div className="qm-sv-purpose-backdrop" onMouseDown={(e) => e.target === e.currentTarget && onClose()}>
      <div className="qm-sv-purpose" role="dialog" aria-label={title && title !== "" ? title : "Scene Purpose"}>
        <header className="qm-sv-purpose-head">
          <div>
            <div className="qm-sv-purpose-title">{title && title !== "" ? title : "Scene Purpose"}</div>
            <div className="qm-sv-purpose-sub">Goal · Conflict · Outcome</div>
          </div>
          <button type="button" className="qm-sv-close" aria-label="Close" onClick={onClose}>
            ✕
          </button>
        </header>
        {FIELDS.map((f) => (
          <label key={f.key} className="qm-sv-purpose-field">
            <span>{f.label}</span>
            <textarea
              rows={4}
              placeholder={f.placeholder}
              value={value[f.key] ?? ""}
              onChange={(e) => onChange({ ...value, [f.key]: e.target.value.trim() === "" ? null : e.target.value })}
            />
          </label>
        ))}
        <div className="qm-sv-purpose-actions">
          <button type="button" className="qm-sv-done" onClick={onClose}>
            Done
          </button>
        </div>
      </div>
    </div>
  );
}
