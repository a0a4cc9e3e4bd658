// The status bar at the top of the Writing Record: the demo's badge, or
// whether tracking is on, with the buttons that switch it.

import { useState } from "react";
import { Modal } from "../../../../kit/Modal";
import * as T from "../model/recordTexts";

/** Props of `RecordStatus`. */
export interface RecordStatusProps {
  demo: boolean;
  tracking: boolean;
  onToggleTracking(on: boolean): void;
  onDemoChange(demo: boolean): void;
}

/** The badge, its note and the switch's buttons. */
export function RecordStatus({ demo, tracking, onToggleTracking, onDemoChange }: RecordStatusProps) {
  const [asking, setAsking] = useState(false);
  if (demo) {
    return (
      <div className="qm-record-status is-demo">
        <span className="qm-record-badge">{T.DEMO_BADGE}</span>
        <p>{T.DEMO_NOTE}</p>
        <div className="qm-record-actions">
          <button type="button" className="qm-button" onClick={() => onDemoChange(false)}>
            {T.EXIT_DEMO}
          </button>
          <button
            type="button"
            className="qm-button qm-button-primary"
            onClick={() => {
              onDemoChange(false);
              onToggleTracking(true);
            }}
          >
            {T.TURN_IT_ON}
          </button>
        </div>
      </div>
    );
  }
  return (
    <div className={tracking ? "qm-record-status is-on" : "qm-record-status is-off"}>
      <span className="qm-record-badge">{tracking ? T.BADGE_ON : T.BADGE_OFF}</span>
      <p>{tracking ? T.NOTE_ON : T.NOTE_OFF}</p>
      <div className="qm-record-actions">
        {tracking ? (
          <button type="button" className="qm-button" onClick={() => setAsking(true)}>
            {T.PAUSE_TRACKING}
          </button>
        ) : (
          <button type="button" className="qm-button qm-button-primary" onClick={() => onToggleTracking(true)}>
            {T.RESUME_TRACKING}
          </button>
        )}
        <button type="button" className="qm-button" onClick={() => onDemoChange(true)}>
          {T.VIEW_DEMO}
        </button>
      </div>
      {asking ? (
        <Modal title={T.STOP_QUESTION} role="alertdialog" onDismiss={() => setAsking(false)}>
          <p>{T.STOP_DETAIL}</p>
          <div className="qm-modal-actions">
            <button
              type="button"
              className="qm-button"
              onClick={() => {
                setAsking(false);
                onToggleTracking(false);
              }}
            >
              {T.STOP_TRACKING}
            </button>
            <button type="button" className="qm-button qm-button-primary" onClick={() => setAsking(false)}>
              {T.KEEP_TRACKING}
            </button>
          </div>
        </Modal>
      ) : null}
    </div>
  );
}
