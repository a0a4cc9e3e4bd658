// The field that takes one object name, or a pasted list of them.

import { useState } from "react";

/** The field that adds one object, or one per line of a pasted list. */
export function AddObjects({ onAdd }: { onAdd(text: string): void }) {
  const [text, setText] = useState("");
  const add = () => {
    if (text.trim() === "") return;
    onAdd(text);
    setText("");
  };
  return (
    <div className="qm-objects-add">
      <textarea
        rows={text.includes("\n") ? 4 : 1}
        placeholder="Object name, or paste a list…"
        aria-label="Object name, or paste a list…"
        value={text}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter" && !e.shiftKey) {
            e.preventDefault();
            add();
          }
        }}
      />
      <button type="button" className="qm-button qm-button-primary" onClick={add} title="or paste a list">
        Add Object
      </button>
    </div>
  );
}
