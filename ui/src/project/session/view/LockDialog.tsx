// "Already open elsewhere": another copy of the application holds this
// project's lock. No close button: the two choices are the only way out.

import { Modal } from "../../../kit/Modal";
import { LOCK_CLOSE_LABEL, LOCK_CLOSE_TEXT, LOCK_SEPARATE_LABEL, LOCK_SEPARATE_TEXT, LOCK_TITLE, lockText } from "../model/sessionTexts";

/** Props of `LockDialog`. */
export interface LockDialogProps {
  path: string;
  onSeparateCopy: () => void;
  onCloseProject: () => void;
}

/** The choice between a separate copy and leaving the file to the other copy. */
export function LockDialog({ path, onSeparateCopy, onCloseProject }: LockDialogProps) {
  return (
    <Modal title={LOCK_TITLE} role="alertdialog" width={460} className="qm-lock-dialog">
      <p className="qm-lock-text">{lockText(path)}</p>
      <div className="qm-choice-list">
        <button type="button" className="qm-choice" onClick={onSeparateCopy}>
          <span className="qm-choice-label">{LOCK_SEPARATE_LABEL}</span>
          <span className="qm-choice-text">{LOCK_SEPARATE_TEXT}</span>
        </button>
        <button type="button" className="qm-choice" onClick={onCloseProject}>
          <span className="qm-choice-label">{LOCK_CLOSE_LABEL}</span>
          <span className="qm-choice-text">{LOCK_CLOSE_TEXT}</span>
        </button>
      </div>
    </Modal>
  );
}
