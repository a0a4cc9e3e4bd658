import { useEffect, useRef, useState } from "react";

export interface SaveTemplateFields {
  name: string;
  description: string;
  includeCards: boolean;
}

/** The save form: cleared and focused on each opening; Enter saves, Escape closes; "Save" waits for a name. */
export function SaveTemplateForm({ onSave, onCancel }: { onSave(fields: SaveTemplateFields): void; onCancel(): void }) {
  const [name, setName] = useState("");
  const [description, setDescription] = useState("");
  const [includeCards, setIncludeCards] = useState(false);
  const nameRef = useRef<HTMLInputElement>(null);
  useEffect(() => nameRef.current?.focus(), []);

  const blank = name.trim() === "";
  const save = () => {
    if (!blank) onSave({ name, description, includeCards });
  };
  const onKeyDown = (e: React.KeyboardEvent) => {
    if (e.key === "Enter") {
      e.preventDefault();
      save();
    } else if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      onCancel();
    }
  };

  return (
    <div className="qm-tpl-save" onKeyDown={onKeyDown} data-testid="template-save-form">
      <input
        ref={nameRef}
        className="qm-input qm-tpl-save-name"
        placeholder="Template name…"
        aria-label="Template name"
        value={name}
        onChange={(e) => setName(e.target.value)}
      />
      <input
        className="qm-input qm-tpl-save-desc"
        placeholder="Short description (optional)…"
        aria-label="Short description"
        value={description}
        onChange={(e) => setDescription(e.target.value)}
      />
      <label className="qm-tpl-save-cards">
        <input type="checkbox" checked={includeCards} onChange={(e) => setIncludeCards(e.target.checked)} />
        Include scene cards
      </label>
      <div className="qm-tpl-save-buttons">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" disabled={blank} onClick={save}>
          Save
        </button>
      </div>
    </div>
  );
}
