// The question before a location and everything attached to it is removed.

import { Modal } from "../../../kit/Modal";
import { locationUses, profileOf, removeDetail, removeQuestion } from "../model";
import type { LocationEngineProps } from "./engineProps";

export interface RemovePlaceDialogProps {
  engine: LocationEngineProps;
  name: string;
  onCancel(): void;
  onRemoved(): void;
}

export function RemovePlaceDialog({ engine, name, onCancel, onRemoved }: RemovePlaceDialogProps) {
  const entries = profileOf(engine.profiles, name).entries.length;
  const scenes = locationUses(name, engine.board, engine.otherBoards).total;
  return (
    <Modal title={removeQuestion(name)} role="alertdialog" onDismiss={onCancel}>
      <p>{removeDetail(entries, scenes)}</p>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button
          type="button"
          className="qm-button qm-le-dangerbtn"
          onClick={() => {
            engine.onRemove(name);
            onRemoved();
          }}
        >
          Permanently Delete
        </button>
      </div>
    </Modal>
  );
}
