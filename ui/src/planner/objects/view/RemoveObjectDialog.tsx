// The question before an object is removed for good, counting what goes with it.

import { Modal } from "../../../kit/Modal";
import { objectName, removalCounts, type StoryObject } from "..";

const counted = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export function RemoveObjectDialog({ object, onCancel, onRemove }: { object: StoryObject; onCancel(): void; onRemove(): void }) {
  const c = removalCounts(object);
  return (
    <Modal title={`Remove “${objectName(object)}”?`} role="alertdialog" onDismiss={onCancel}>
      <p>This will permanently remove the object and all attached data:</p>
      <ul className="qm-objects-removal">
        <li>{counted(c.facts, "fact", "facts")}</li>
        <li>{counted(c.history, "history entry", "history entries")}</li>
        <li>{counted(c.scenes, "tagged scene", "tagged scenes")}</li>
      </ul>
      <p>details, photos, and scene links. This cannot be undone.</p>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-objects-danger" data-autofocus onClick={onRemove}>
          Permanently Delete
        </button>
      </div>
    </Modal>
  );
}
