// The modal card of the board's questions.

import { Modal } from "../../../kit/Modal";
import { questionCard, type PlannerQuestion, type QuestionChoice } from "../../model/plannerQuestions";
import "./QuestionDialog.css";

/** Props of `QuestionDialog`. */
export interface QuestionDialogProps {
  question: PlannerQuestion;
  busy: boolean;
  onAnswer: (choice: QuestionChoice) => void;
  onDismiss: () => void;
}

/** One of the board's questions over the page. */
export function QuestionDialog({ question, busy, onAnswer, onDismiss }: QuestionDialogProps) {
  const card = questionCard(question);
  const stacked = card.buttons.some((b) => b.hint);
  return (
    <Modal title={card.title} onDismiss={busy ? undefined : onDismiss} role="alertdialog" width={stacked ? 460 : 420}>
      {card.paragraphs.map((p, i) => (
        <p key={i} className={p.tone === "danger" ? "qm-q-danger" : p.tone === "muted" ? "qm-q-muted" : undefined}>
          {p.text}
        </p>
      ))}
      <div className={stacked ? "qm-q-choices" : "qm-modal-actions"}>
        {card.buttons.map((b) => (
          <button
            key={b.choice}
            type="button"
            disabled={busy && b.choice !== "cancel"}
            title={b.tooltip}
            className={`qm-button ${b.tone === "danger" ? "qm-button-danger" : b.tone === "primary" ? "qm-button-primary" : ""} ${stacked ? "qm-q-choice" : ""}`}
            onClick={() => onAnswer(b.choice)}
          >
            <span className="qm-q-label">{b.label}</span>
            {b.hint ? <span className="qm-q-hint">{b.hint}</span> : null}
          </button>
        ))}
      </div>
    </Modal>
  );
}
