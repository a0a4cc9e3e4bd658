// A message the writer reads and acknowledges: a refused file, a failed Save As.

import { Modal } from "../../../kit/Modal";
import { OK_LABEL } from "../model/sessionTexts";

/** The message with its OK button. */
export function MessageBox({ text, onOk }: { text: string; onOk: () => void }) {
  return (
    <Modal title="Quillmere" role="alertdialog" onDismiss={onOk} width={400} className="qm-message-box">
      <p>{text}</p>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button qm-button-primary" onClick={onOk}>
          {OK_LABEL}
        </button>
      </div>
    </Modal>
  );
}
