// A collaborator's copy of a project on this computer: merge it in, or open
// it apart from the project it came from.

import { Modal } from "../../../kit/Modal";
import type { CopyCard } from "../collabStore";
import { COPY_CANCEL, COPY_MERGE, COPY_OPEN_SEPARATE, COPY_SEPARATE_TEXT, copyCardText, copyCardTitle } from "../model";

/** Props of `CollaboratorCopyCard`. */
export interface CollaboratorCopyCardProps {
  card: CopyCard;
  onCancel(): void;
  onOpenSeparate(): void;
  onMerge(): void;
}

/** The card; ×, Cancel and a click outside close it and change nothing. */
export function CollaboratorCopyCard({ card, onCancel, onOpenSeparate, onMerge }: CollaboratorCopyCardProps) {
  return (
    <Modal title={copyCardTitle(card.who)} subtitle={card.name} onDismiss={onCancel} closeButton width={520} className="qm-collab-copy">
      <p>{copyCardText(card.ownerName, card.who)}</p>
      <p className="qm-collab-copy-aside">{COPY_SEPARATE_TEXT}</p>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={onCancel}>
          {COPY_CANCEL}
        </button>
        <button type="button" className="qm-button" onClick={onOpenSeparate}>
          {COPY_OPEN_SEPARATE}
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={onMerge}>
          {COPY_MERGE}
        </button>
      </div>
    </Modal>
  );
}
