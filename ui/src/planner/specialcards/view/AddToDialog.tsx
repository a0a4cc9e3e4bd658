// "Add to …?" after a Photo Card is given a character, creature or location
// type: a name (the card's title to start with) picked from the project's
// list or typed new.

import { useId, useState } from "react";
import { createPortal } from "react-dom";
import { Modal } from "../../../kit/Modal";
import { PHOTO_TARGET_TEXT, type PhotoTarget } from "../model/photoTargets";

interface Props {
  target: PhotoTarget;
  start: string;
  names: readonly string[];
  onAdd(name: string): void;
  onSkip(): void;
}

export function AddToDialog({ target, start, names, onAdd, onSkip }: Props) {
  const [name, setName] = useState(start);
  const listId = useId();
  const text = PHOTO_TARGET_TEXT[target];
  const add = () => {
    const trimmed = name.trim();
    if (trimmed === "") return;
    onAdd(trimmed);
  };
  return createPortal(
    <Modal title={`Add to ${text.target}?`} onDismiss={onSkip} width={380}>
      <p>{text.hint}</p>
      <input
        className="qm-addto-name"
        placeholder="Name..."
        value={name}
        list={listId}
        data-autofocus
        onChange={(e) => setName(e.target.value)}
        onKeyDown={(e) => e.key === "Enter" && add()}
      />
      <datalist id={listId}>
        {names.map((n) => (
          <option key={n} value={n} />
        ))}
      </datalist>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={onSkip}>
          Skip
        </button>
        <button type="button" className="qm-button qm-button-primary" disabled={name.trim() === ""} onClick={add}>
          Add
        </button>
      </div>
    </Modal>,
    document.body,
  );
}
