// What a script import will build, shown before anything changes: the board,
// its cards, speakers, places and acts, what was left out, and Build Project.

import { Modal } from "../../../kit/Modal";
import type { ScriptSummaryText } from "../script/scriptSummary";
import "./imports.css";

export interface ScriptImportSummaryProps {
  text: ScriptSummaryText;
  onBuild: () => void;
  onCancel: () => void;
}

export function ScriptImportSummary({ text, onBuild, onCancel }: ScriptImportSummaryProps) {
  return (
    <Modal title={text.heading} subtitle={text.fileName} onDismiss={onCancel} closeButton width={480} className="qm-script-summary">
      <dl className="qm-script-summary-rows">
        {text.rows.map((row) => (
          <div key={row.label} className="qm-script-summary-row">
            <dt>{row.label}</dt>
            <dd>{row.value}</dd>
          </div>
        ))}
      </dl>
      {text.notes.length > 0 ? (
        <ul className="qm-script-summary-notes">
          {text.notes.map((note) => (
            <li key={note}>{note}</li>
          ))}
        </ul>
      ) : null}
      <p className="qm-script-summary-footer">{text.footer}</p>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={onBuild}>
          {text.build}
        </button>
      </div>
    </Modal>
  );
}
