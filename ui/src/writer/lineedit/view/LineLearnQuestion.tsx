// Asked when a writer has allowed the same flag in three places: stop
// flagging it here, everywhere, or not now and never ask again.

import { createPortal } from "react-dom";

export interface LineLearnQuestionProps {
  label: string;
  inProject(): void;
  everywhere(): void;
  neverAsk(): void;
}

export function LineLearnQuestion({ label, inProject, everywhere, neverAsk }: LineLearnQuestionProps) {
  return createPortal(
    <div className="qm-line-learn" role="alertdialog" aria-label="Stop flagging it?">
      <p>You have allowed {label} 3 times. Stop flagging it?</p>
      <div className="qm-line-learn-actions">
        <button type="button" className="qm-button qm-button-primary" onClick={inProject}>
          In this project
        </button>
        <button type="button" className="qm-button" onClick={everywhere}>
          In all my projects
        </button>
        <button type="button" className="qm-button" onClick={neverAsk}>
          Not now, and don’t ask again
        </button>
      </div>
    </div>,
    document.body,
  );
}
