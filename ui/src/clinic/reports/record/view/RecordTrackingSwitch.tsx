// Project Info's "Keep a Writing Record" switch, and the way to the record
// itself while the Reports window is not there to show it.

import { useCallback, useState, useSyncExternalStore } from "react";
import { createPortal } from "react-dom";
import { Modal } from "../../../../kit/Modal";
import type { WritingRecordStore } from "../writingRecordStore";
import * as T from "../model/recordTexts";
import { WritingRecordView } from "./WritingRecordView";

/** Props of `RecordTrackingSwitch`. */
export interface RecordTrackingSwitchProps {
  store: WritingRecordStore;
  /** The board's cumulative word history, for the record's calendar. */
  wordHistory?: () => Readonly<Record<string, number>> | undefined;
}

/** The switch (it calls `onToggleTracking`) and "View Writing Record". */
export function RecordTrackingSwitch({ store, wordHistory }: RecordTrackingSwitchProps) {
  const { record, tracking } = useSyncExternalStore(
    useCallback((l: () => void) => store.subscribe(l), [store]),
    () => store.get(),
  );
  const [viewing, setViewing] = useState(false);
  const [demo, setDemo] = useState(false);
  const onToggleTracking = (on: boolean) => store.setRecordTracking(on);
  return (
    <span className="qm-record-switch-row">
      <button
        type="button"
        role="switch"
        aria-checked={tracking}
        aria-label="Keep a Writing Record"
        className={tracking ? "qm-record-switch is-on" : "qm-record-switch"}
        onClick={() => onToggleTracking(!tracking)}
      >
        <span className="qm-record-switch-knob" />
      </button>
      <button type="button" className="qm-button" onClick={() => setViewing(true)}>
        View {T.RECORD_TITLE}
      </button>
      {viewing
        ? // Drawn at the page's root, so Project Info's own styles stay out of the record.
          createPortal(
            <Modal title={T.RECORD_TITLE} onDismiss={() => setViewing(false)} closeButton width={980} className="qm-record-window">
              <WritingRecordView
                record={record}
                tracking={tracking}
                onToggleTracking={onToggleTracking}
                demo={demo}
                onDemoChange={setDemo}
                wordHistory={wordHistory?.()}
              />
            </Modal>,
            document.body,
          )
        : null}
    </span>
  );
}
