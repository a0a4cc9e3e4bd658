// The calendar of writing days: a cell a day in week columns, darker for
// more words, a light tint for a day written on whose words were not counted.

import { useMemo, type CSSProperties } from "react";
import { calendarWeeks, type RecordSummary } from "../model";
import * as T from "../model/recordTexts";
import { RecordSection } from "./RecordFigures";
import { countText, dayText } from "./recordFormat";

/** Props of `WritingDaysCalendar`. */
export interface WritingDaysCalendarProps {
  summary: RecordSummary;
  wordHistory: Readonly<Record<string, number>>;
  now: number;
}

function cellStyle(strength: number, wrote: boolean): CSSProperties | undefined {
  if (strength > 0) return { background: `color-mix(in srgb, var(--qm-accent) ${Math.round(strength * 100)}%, transparent)` };
  return wrote ? { background: "var(--qm-accent-soft)" } : undefined;
}

/** The calendar and its legend. */
export function WritingDaysCalendar({ summary, wordHistory, now }: WritingDaysCalendarProps) {
  const weeks = useMemo(
    () => calendarWeeks(summary.createdAt, wordHistory, summary.writingDays, now),
    [summary.createdAt, summary.writingDays, wordHistory, now],
  );
  const days = Object.keys(wordHistory).sort();
  const total = days.length > 0 ? wordHistory[days[days.length - 1]] : 0;
  return (
    <RecordSection title={T.CALENDAR_TITLE} sub={T.CALENDAR_SUB}>
      <div className="qm-record-calendar" role="img" aria-label={`${summary.writingDays.size} writing days`}>
        {weeks.map((week, w) => (
          <div key={w} className="qm-record-week">
            {week.map((cell, d) =>
              cell ? (
                <span
                  key={cell.day}
                  className="qm-record-day"
                  style={cellStyle(cell.strength, cell.wrote)}
                  title={`${dayText(cell.day)}: ${countText(cell.words)} words`}
                />
              ) : (
                <span key={`pad-${d}`} className="qm-record-day is-pad" />
              ),
            )}
          </div>
        ))}
      </div>
      <p className="qm-record-legend">
        <span>Total {countText(total)} words</span>
        <span>{countText(summary.writingDays.size)} writing days</span>
        <span>{countText(summary.keystrokes)} keystrokes</span>
      </p>
    </RecordSection>
  );
}
