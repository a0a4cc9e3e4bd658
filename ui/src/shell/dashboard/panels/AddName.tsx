// A one-line field and its button that add a name to a list.

import { useState } from "react";

export function AddName({ label, placeholder, onAdd }: { label: string; placeholder: string; onAdd(name: string): void }) {
  const [draft, setDraft] = useState("");
  const add = () => {
    const name = draft.trim();
    if (name === "") return;
    onAdd(name);
    setDraft("");
  };
  return (
    <form
      className="qm-dash-add"
      onSubmit={(e) => {
        e.preventDefault();
        add();
      }}
    >
      <input
        aria-label={label}
        placeholder={placeholder}
        value={draft}
        maxLength={200}
        onChange={(e) => setDraft(e.target.value)}
        onKeyDown={(e) => {
          // Enter adds even before the button has been drawn enabled for the first letter.
          if (e.key !== "Enter") return;
          e.preventDefault();
          add();
        }}
      />
      <button type="submit" className="qm-button" disabled={draft.trim() === ""}>
        Add
      </button>
    </form>
  );
}
