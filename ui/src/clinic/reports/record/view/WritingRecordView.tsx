// The Writing Record report: an invitation while there is nothing to show,
// else the status, the chain's integrity, what was developed, the tiles,
// the calendar, the time-lapse, the gaps and flags and the session log.
// The demo record is made here in memory; it is never saved or verified.

import { useMemo, useState } from "react";
import { demoWritingRecord, entriesOf, summariseWritingRecord } from "../model";
import * as T from "../model/recordTexts";
import { CompositionTimeLapse } from "./CompositionTimeLapse";
import { RecordIntegrity, RecordProvenance, RecordTiles } from "./RecordFigures";
import { RecordStatus } from "./RecordStatus";
import { GapsAndFlags, SessionLog } from "./SessionLog";
import { WritingDaysCalendar } from "./WritingDaysCalendar";
import { useRecordVerdict } from "./useRecordVerdict";
import "./writingRecord.css";

/** Props of `WritingRecordView`, as the Reports window passes them. */
export interface WritingRecordViewProps {
  /** The project's `writingRecord` as it stands (null when it has none). */
  record: unknown;
  tracking: boolean;
  onToggleTracking(on: boolean): void;
  demo: boolean;
  onDemoChange(demo: boolean): void;
  /** The board's cumulative word history (day → words). */
  wordHistory?: Readonly<Record<string, number>>;
}

const NO_HISTORY: Readonly<Record<string, number>> = {};

/** The "record" report. */
export function WritingRecordView({
  record,
  tracking,
  onToggleTracking,
  demo,
  onDemoChange,
  wordHistory = NO_HISTORY,
}: WritingRecordViewProps) {
  // Today is read once per showing, so the demo and the calendar stay put while the view is open.
  const [now] = useState(() => Date.now());
  const example = useMemo(() => (demo ? demoWritingRecord(now) : null), [demo, now]);
  const shown = example ? example.record : record;
  const history = example ? example.wordHistory : wordHistory;
  const summary = useMemo(() => summariseWritingRecord(shown), [shown]);
  const entries = entriesOf(shown).length;
  const verdict = useRecordVerdict(shown, demo);

  return (
    <div className="qm-record">
      <header className="qm-record-head">
        <h2>{T.RECORD_TITLE}</h2>
        <p>{T.RECORD_SUBTITLE}</p>
      </header>
      {!demo && !tracking && entries === 0 ? (
        <div className="qm-record-invite">
          <h3>{T.INVITE_HEADING}</h3>
          <p>{T.INVITE_TEXT}</p>
          <div className="qm-record-actions">
            <button type="button" className="qm-button qm-button-primary" onClick={() => onToggleTracking(true)}>
              {T.START_TRACKING}
            </button>
            <button type="button" className="qm-button" onClick={() => onDemoChange(true)}>
              {T.VIEW_DEMO}
            </button>
          </div>
        </div>
      ) : (
        <>
          <RecordStatus demo={demo} tracking={tracking} onToggleTracking={onToggleTracking} onDemoChange={onDemoChange} />
          <RecordIntegrity verdict={verdict} entries={entries} />
          <RecordProvenance summary={summary} />
          <RecordTiles summary={summary} />
          <WritingDaysCalendar summary={summary} wordHistory={history} now={now} />
          <CompositionTimeLapse wordHistory={history} />
          <GapsAndFlags summary={summary} />
          <SessionLog summary={summary} />
        </>
      )}
    </div>
  );
}
