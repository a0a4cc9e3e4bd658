// Adding a location to a drawn world: its name in the story, refused when
// another location already has it.

import { useState } from "react";

export interface AddLocationFormProps {
  worldName: string;
  taken(name: string): boolean;
  onAdd(name: string): void;
  onCancel(): void;
}

export function AddLocationForm({ worldName, taken, onAdd, onCancel }: AddLocationFormProps) {
  const [name, setName] = useState("");
  const clean = name.trim();
  const clash = clean !== "" && taken(clean);
  const add = () => {
    if (clean !== "" && !clash) onAdd(clean);
  };
  return (
    <div className="qm-locmap-addform">
      <h3>Add a location to {worldName}</h3>
      <label>
        Name in your story
        <input
          autoFocus
          value={name}
          placeholder="Name of the new location"
          onChange={(e) => setName(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") add();
            if (e.key === "Escape") onCancel();
          }}
        />
      </label>
      {clash && (
        <p className="qm-locmap-error" role="alert">
          There is already a location called {clean}.
        </p>
      )}
      <div className="qm-locmap-row">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" disabled={clean === "" || clash} onClick={add}>
          Add location
        </button>
      </div>
    </div>
  );
}
