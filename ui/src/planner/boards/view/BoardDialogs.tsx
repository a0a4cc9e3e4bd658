// The two questions the Boards popover asks before a step that cannot be
// undone: deleting a board, and changing how a board or track is written.

import { Modal } from "../../../kit/Modal";
import { styleChangeTexts, type StyleChangeRequest } from "../model";

/** "Delete “name”?": deletes only on "Yes, delete it". */
export function DeleteBoardDialog({ name, onDelete, onCancel }: { name: string; onDelete: () => void; onCancel: () => void }) {
  return (
    <Modal title={`Delete \u201c${name}\u201d?`} onDismiss={onCancel} role="alertdialog" width={420} className="qm-boards-question">
      <p>This will permanently delete this board and all of its scenes, notes, and structure.</p>
      <p className="qm-q-danger">This cannot be undone. Make sure you are certain before proceeding.</p>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" data-autofocus onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-danger" onClick={onDelete}>
          Yes, delete it
        </button>
      </div>
    </Modal>
  );
}

/** Props of `StyleChangeDialog`. */
export interface StyleChangeDialogProps {
  request: StyleChangeRequest;
  onChange: () => void;
  /** For a track: a new track in the new style instead. */
  onAddTrack: () => void;
  onCancel: () => void;
}

/** The change-of-writing-style question for a board or a track. */
export function StyleChangeDialog({ request, onChange, onAddTrack, onCancel }: StyleChangeDialogProps) {
  const t = styleChangeTexts(request);
  return (
    <Modal title={t.title} onDismiss={onCancel} role="alertdialog" width={460} className="qm-boards-question">
      {t.lines.map((line) => (
        <p key={line}>{line}</p>
      ))}
      <div className="qm-q-choices">
        <button type="button" className="qm-button qm-button-primary qm-q-choice" onClick={onChange}>
          <span className="qm-q-label">{t.change.label}</span>
          <span className="qm-q-hint">{t.change.hint}</span>
        </button>
        {t.addTrack ? (
          <button type="button" className="qm-button qm-q-choice" onClick={onAddTrack}>
            <span className="qm-q-label">{t.addTrack.label}</span>
            <span className="qm-q-hint">{t.addTrack.hint}</span>
          </button>
        ) : null}
        <button type="button" className="qm-button qm-q-choice" onClick={onCancel}>
          <span className="qm-q-label">Cancel</span>
        </button>
      </div>
    </Modal>
  );
}
