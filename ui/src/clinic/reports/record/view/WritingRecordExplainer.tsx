// What the Writing Record is, opened by "Learn more" beside the New Project
// dialog's "Keep a Writing Record": the explanation, and beside it the
// record in demo mode.

import { createPortal } from "react-dom";
import { Modal } from "../../../../kit/Modal";
import * as T from "../model/recordTexts";
import { WritingRecordView } from "./WritingRecordView";

/** Props of `WritingRecordExplainer`. */
export interface WritingRecordExplainerProps {
  onClose(): void;
  /** The demo's "Turn it on": the dialog that opened the explainer ticks its own option. */
  onTurnOn?(): void;
}

/** The explainer modal. */
export function WritingRecordExplainer({ onClose, onTurnOn }: WritingRecordExplainerProps) {
  // There is no project to switch yet: leaving the demo (which "Turn it on" does first) leaves the explainer,
  // and turning it on ticks the option.
  const onToggleTracking = (on: boolean) => {
    if (on) onTurnOn?.();
  };
  const onDemoChange = (demo: boolean) => {
    if (!demo) onClose();
  };
  const title = (
    <>
      <span className="qm-record-kicker">{T.EXPLAINER_KICKER}</span>
      {T.INVITE_HEADING}
    </>
  );
  // Drawn at the page's root, so the dialog that opened it lends it none of its styles.
  return createPortal(
    <Modal title={title} onDismiss={onClose} closeButton width={1180} className="qm-record-explainer">
      <div className="qm-record-explainer-body">
        <div className="qm-record-explainer-text">
          <p>{T.EXPLAINER_TEXT}</p>
          <h3>{T.EXPLAINER_RECORDS}</h3>
          <ul className="qm-record-checks">
            {T.EXPLAINER_YES.map((line) => (
              <li key={line} className="is-yes">
                {line}
              </li>
            ))}
            <li className="is-no">{T.EXPLAINER_NO}</li>
          </ul>
          <div className="qm-record-explainer-box">
            <strong>{T.EXPLAINER_BOX_TITLE}</strong>
            <p>{T.EXPLAINER_BOX_TEXT}</p>
          </div>
          <div className="qm-modal-actions">
            <button type="button" className="qm-button qm-button-primary" onClick={onClose}>
              {T.GOT_IT}
            </button>
          </div>
        </div>
        <div className="qm-record-explainer-demo">
          <WritingRecordView record={null} tracking={false} onToggleTracking={onToggleTracking} demo onDemoChange={onDemoChange} />
        </div>
      </div>
    </Modal>,
    document.body,
  );
}
