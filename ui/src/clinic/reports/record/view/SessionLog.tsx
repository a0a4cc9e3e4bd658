// Gaps & flags (off periods and anomalies, shown openly) and the session
// log, newest first.

import type { RecordSummary } from "../model";
import { formatDuration } from "../model";
import * as T from "../model/recordTexts";
import { RecordSection } from "./RecordFigures";
import { countText, dateText, dateTimeText, signedText } from "./recordFormat";

const LOG_ROWS = 60;

/** The off periods and anomalies; nothing when there are none. */
export function GapsAndFlags({ summary }: { summary: RecordSummary }) {
  if (summary.offPeriods.length === 0 && summary.anomalies.length === 0) return null;
  return (
    <RecordSection title={T.GAPS_TITLE} sub={T.GAPS_SUB}>
      <ul className="qm-record-flags">
        {summary.offPeriods.map((p) => (
          <li key={`off-${p.from}`} className="is-gap">
            {T.offPeriodText(dateText(p.from), p.to === null ? null : dateText(p.to))}
          </li>
        ))}
        {summary.anomalies.map((a, i) => (
          <li key={`flag-${i}`} className="is-critical">
            {a}
          </li>
        ))}
      </ul>
    </RecordSection>
  );
}

/** Up to 60 sessions, newest first. */
export function SessionLog({ summary }: { summary: RecordSummary }) {
  const rows = [...summary.sessions].sort((a, b) => b.start - a.start).slice(0, LOG_ROWS);
  return (
    <RecordSection title={T.LOG_TITLE} sub={T.LOG_SUB}>
      {rows.length === 0 ? (
        <p className="qm-record-muted">{T.LOG_EMPTY}</p>
      ) : (
        <table className="qm-record-log">
          <thead>
            <tr>
              {T.LOG_COLUMNS.map((c) => (
                <th key={c} scope="col">
                  {c}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {rows.map((s, i) => (
              <tr key={`${s.start}-${i}`}>
                <td>{dateTimeText(s.start)}</td>
                <td>{formatDuration(s.activeSec)}</td>
                <td>{countText(s.keystrokes)}</td>
                <td>{signedText(s.net)}</td>
                <td>{s.pasteCount > 0 ? `${countText(s.pasteCount)} (${countText(s.pasteChars)}c)` : "–"}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </RecordSection>
  );
}
