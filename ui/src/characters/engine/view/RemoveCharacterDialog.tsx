// The question before a character is removed for good, naming what goes with it.

import { Modal } from "../../../kit/Modal";
import { removalSentence } from "../model";
import type { EngineData } from "./useEngineData";

export interface RemoveCharacterDialogProps {
  data: EngineData;
  name: string;
  onCancel(): void;
  onRemoved(): void;
}

export function RemoveCharacterDialog({ data, name, onCancel, onRemoved }: RemoveCharacterDialogProps) {
  const r = data.records;
  const counts = {
    motivations: (r.charProfiles[name] ?? []).length,
    facts: (r.charFacts[name] ?? []).length,
    backstory: (r.charBackstory[name] ?? []).length,
  };
  return (
    <Modal title={`Remove “${name}”?`} role="alertdialog" onDismiss={onCancel}>
      <p className="qm-engine-removal">{removalSentence(counts)}</p>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button
          type="button"
          className="qm-button qm-engine-dangerbtn"
          data-autofocus
          onClick={() => {
            data.edits.deleteCharacter?.(name);
            onRemoved();
          }}
        >
          Permanently Delete
        </button>
      </div>
    </Modal>
  );
}
