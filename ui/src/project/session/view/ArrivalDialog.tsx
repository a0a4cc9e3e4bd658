// The file changed elsewhere: what is in the file now, what is open here,
// and the ways on. Both versions are safe whichever the writer chooses.

import { Modal } from "../../../kit/Modal";
import type { ArrivalInfo } from "../contract";
import { savedLine } from "../model/arrivalFormat";
import {
  ARRIVAL_AT_OPEN_FOOTER,
  ARRIVAL_AT_OPEN_TITLE,
  ARRIVAL_FILE_NOW,
  ARRIVAL_KEEP_MINE,
  ARRIVAL_KEEP_WORKING,
  ARRIVAL_KEPT_SAFE,
  ARRIVAL_LAST_SAVE,
  ARRIVAL_MERGE_AT_OPEN,
  ARRIVAL_MERGE_AT_OPEN_TEXT,
  ARRIVAL_MERGE_TITLE,
  ARRIVAL_MERGE_WHILE_OPEN,
  ARRIVAL_MERGE_WHILE_OPEN_TEXT,
  ARRIVAL_NO_COPY,
  ARRIVAL_OPEN_AS_NEW,
  ARRIVAL_PROTECTED,
  ARRIVAL_WHILE_OPEN_FOOTER,
  ARRIVAL_WHILE_OPEN_TITLE,
  ARRIVAL_YOURS_MAC,
  ARRIVAL_YOURS_OPEN,
  ARRIVAL_YOURS_REPLACES,
  ARRIVAL_YOUR_WORK,
  arrivalAtOpenText,
  arrivalWhileOpenText,
  arrivedCardHeading,
} from "../model/sessionTexts";

/** Props of `ArrivalDialog`. */
export interface ArrivalDialogProps {
  arrival: ArrivalInfo;
  onDismiss: () => void;
  onKeepMine: () => void;
  onMerge: () => void;
  onOpenKept: () => void;
  onMergeIntoKept: () => void;
}

function Lock() {
  return (
    <svg className="qm-arrival-lock" viewBox="0 0 16 16" aria-hidden="true">
      <path d="M4.5 7V5.2a3.5 3.5 0 0 1 7 0V7" fill="none" stroke="currentColor" strokeWidth="1.4" />
      <rect x="3" y="7" width="10" height="7" rx="1.6" fill="currentColor" />
    </svg>
  );
}

/** The arrival dialog in either of its modes. */
export function ArrivalDialog({ arrival, onDismiss, onKeepMine, onMerge, onOpenKept, onMergeIntoKept }: ArrivalDialogProps) {
  const atOpen = arrival.mode === "at-open";
  const arrivedLine = savedLine(arrival.arrived.savedAt, arrival.arrived.bytes);
  return (
    <Modal
      title={atOpen ? ARRIVAL_AT_OPEN_TITLE : ARRIVAL_WHILE_OPEN_TITLE}
      subtitle={arrival.filename}
      onDismiss={onDismiss}
      closeButton
      width={620}
      className="qm-arrival"
    >
      <p>{atOpen ? arrivalAtOpenText(arrival.collaborator) : arrivalWhileOpenText(arrival.collaborator)}</p>
      <div className="qm-arrival-cards">
        <section className="qm-arrival-card">
          <h3 className="qm-arrival-card-label">{ARRIVAL_FILE_NOW}</h3>
          <p className="qm-arrival-card-heading">{arrivedCardHeading(arrival.collaborator, atOpen)}</p>
          <p className="qm-arrival-card-line">{arrivedLine}</p>
          {atOpen ? (
            <button type="button" className="qm-button" onClick={onDismiss}>
              {ARRIVAL_KEEP_WORKING}
            </button>
          ) : (
            <p className="qm-arrival-safe">
              <Lock />
              {ARRIVAL_KEPT_SAFE}
            </p>
          )}
        </section>
        {atOpen ? (
          <section className="qm-arrival-card">
            <h3 className="qm-arrival-card-label">{ARRIVAL_YOURS_MAC}</h3>
            {arrival.kept ? (
              <>
                <p className="qm-arrival-card-heading">{ARRIVAL_LAST_SAVE}</p>
                <p className="qm-arrival-card-line">{savedLine(arrival.kept.ts, arrival.kept.bytes)}</p>
                <p className="qm-arrival-safe">
                  <Lock />
                  {ARRIVAL_PROTECTED}
                </p>
                {arrival.canOpenKept ? (
                  <button type="button" className="qm-button" onClick={onOpenKept}>
                    {ARRIVAL_OPEN_AS_NEW}
                  </button>
                ) : null}
              </>
            ) : (
              <p className="qm-arrival-card-line">{ARRIVAL_NO_COPY}</p>
            )}
          </section>
        ) : (
          <section className="qm-arrival-card qm-arrival-card-mine">
            <h3 className="qm-arrival-card-label">{ARRIVAL_YOURS_OPEN}</h3>
            <p className="qm-arrival-card-heading">{ARRIVAL_YOUR_WORK}</p>
            <p className="qm-arrival-card-line">{ARRIVAL_YOURS_REPLACES}</p>
            <button type="button" className="qm-button qm-button-primary" onClick={onKeepMine}>
              {ARRIVAL_KEEP_MINE}
            </button>
          </section>
        )}
      </div>
      {arrival.canMerge ? (
        <section className="qm-arrival-card qm-arrival-merge">
          <p className="qm-arrival-card-heading">{ARRIVAL_MERGE_TITLE}</p>
          <p className="qm-arrival-card-line">{atOpen ? ARRIVAL_MERGE_AT_OPEN_TEXT : ARRIVAL_MERGE_WHILE_OPEN_TEXT}</p>
          <button type="button" className="qm-button" onClick={atOpen ? onMergeIntoKept : onMerge}>
            {atOpen ? ARRIVAL_MERGE_AT_OPEN : ARRIVAL_MERGE_WHILE_OPEN}
          </button>
        </section>
      ) : null}
      {!atOpen ? <p className="qm-arrival-footer">{ARRIVAL_WHILE_OPEN_FOOTER}</p> : null}
      {atOpen && arrival.kept ? <p className="qm-arrival-footer">{ARRIVAL_AT_OPEN_FOOTER}</p> : null}
    </Modal>
  );
}
