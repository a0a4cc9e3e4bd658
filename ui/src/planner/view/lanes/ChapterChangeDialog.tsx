// The question asked before a drop moves cards into another chapter, or
// takes a pinned note from its card to make a new one.

import { Modal } from "../../../kit/Modal";
import type { ChapterChangeQuestion } from "../../model/chapterChangeQuestion";
import type { NoteMoveQuestion } from "../../model/noteMoveQuestion";
import "../dialogs/QuestionDialog.css";

/** Props of `ChapterChangeDialog`. */
export interface ChapterChangeDialogProps {
  question: ChapterChangeQuestion | NoteMoveQuestion;
  onAnswer: (yes: boolean) => void;
}

/** The chapter-change question over the board: its confirm button runs the drop, "Cancel" leaves the board as it was. */
export function ChapterChangeDialog({ question, onAnswer }: ChapterChangeDialogProps) {
  return (
    <Modal title={question.title} onDismiss={() => onAnswer(false)} role="alertdialog" width={420}>
      <p>{question.text}</p>
      {question.emptiedText ? <p className="qm-q-muted">{question.emptiedText}</p> : null}
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={() => onAnswer(false)}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={() => onAnswer(true)}>
          {question.confirmLabel}
        </button>
      </div>
    </Modal>
  );
}
