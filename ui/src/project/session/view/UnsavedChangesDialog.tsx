// The question before another project replaces unsaved work, or before the
// project is closed.

import { Modal } from "../../../kit/Modal";
import {
  CANCEL_LABEL,
  UNSAVED_CLOSE_DISCARD,
  UNSAVED_CLOSE_SAVE,
  UNSAVED_CLOSE_TEXT,
  UNSAVED_OPEN_DISCARD,
  UNSAVED_OPEN_SAVE,
  UNSAVED_OPEN_TEXT,
  UNSAVED_TITLE,
} from "../model/sessionTexts";

/** Props of `UnsavedChangesDialog`. */
export interface UnsavedChangesDialogProps {
  mode: "open" | "close";
  onAnswer: (choice: "save" | "discard" | "cancel") => void;
}

/** "Unsaved Changes": save first, go on without saving, or cancel. */
export function UnsavedChangesDialog({ mode, onAnswer }: UnsavedChangesDialogProps) {
  const closing = mode === "close";
  return (
    <Modal title={UNSAVED_TITLE} role="alertdialog" onDismiss={() => onAnswer("cancel")} width={420}>
      <p>{closing ? UNSAVED_CLOSE_TEXT : UNSAVED_OPEN_TEXT}</p>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={() => onAnswer("cancel")}>
          {CANCEL_LABEL}
        </button>
        <button type="button" className="qm-button" onClick={() => onAnswer("discard")}>
          {closing ? UNSAVED_CLOSE_DISCARD : UNSAVED_OPEN_DISCARD}
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={() => onAnswer("save")}>
          {closing ? UNSAVED_CLOSE_SAVE : UNSAVED_OPEN_SAVE}
        </button>
      </div>
    </Modal>
  );
}
