// The question before another project replaces unsaved work, before the
// project is closed, or before the window closes (its close button or Quit).

import { Modal } from "../../../kit/Modal";
import type { UnsavedMode } from "../contract";
import {
  CANCEL_LABEL,
  UNSAVED_CLOSE_DISCARD,
  UNSAVED_CLOSE_SAVE,
  UNSAVED_CLOSE_TEXT,
  UNSAVED_OPEN_DISCARD,
  UNSAVED_OPEN_SAVE,
  UNSAVED_OPEN_TEXT,
  UNSAVED_TITLE,
  UNSAVED_WINDOW_AFTER,
  UNSAVED_WINDOW_BEFORE,
} from "../model/sessionTexts";

/** Props of `UnsavedChangesDialog`. */
export interface UnsavedChangesDialogProps {
  mode: UnsavedMode;
  onAnswer: (choice: "save" | "discard" | "cancel") => void;
}

function QuestionText({ mode }: { mode: UnsavedMode }) {
  if (mode === "open") return <p>{UNSAVED_OPEN_TEXT}</p>;
  if (mode === "close") return <p>{UNSAVED_CLOSE_TEXT}</p>;
  return (
    <p>
      {UNSAVED_WINDOW_BEFORE}
      <code>.qlmr</code>
      {UNSAVED_WINDOW_AFTER}
    </p>
  );
}

/** "Unsaved Changes": save first, go on without saving, or cancel. */
export function UnsavedChangesDialog({ mode, onAnswer }: UnsavedChangesDialogProps) {
  const closing = mode !== "open";
  return (
    <Modal title={UNSAVED_TITLE} role="alertdialog" onDismiss={() => onAnswer("cancel")} width={420}>
      <QuestionText mode={mode} />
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
