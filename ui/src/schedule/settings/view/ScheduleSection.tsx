// The Settings dialog's Schedule tab: the writing week, the daily words, how
// long a draft rests, and the days off taken.

import type { SettingsSectionProps } from "../../../settings/dialog/model";
import { useSchedule } from "../../hooks";
import { toggleDayOff, updateSchedule } from "../../store";
import "./scheduleSettings.css";
import { dayMinutes, dayOffText, shownOrZero, WEEK_ROWS, withDayMinutes, zeroIsNone } from "./weekFields";

/** The Schedule tab's rows, over the writer's schedule. */
export function ScheduleSection({ rows }: SettingsSectionProps) {
  const { Group, NumberRow } = rows;
  const s = useSchedule();
  const daysOff = [...s.week.daysOff].sort();
  return (
    <div className="qm-schedule-settings">
      <Group
        title="Your writing week"
        intro="Roughly how long you write on each day. Every project in your Schedule shares these minutes, so the daily words stay realistic when you work on more than one book."
      >
        {WEEK_ROWS.map((row) => (
          <NumberRow
            key={row.index}
            label={row.label}
            value={dayMinutes(s, row.index)}
            min={0}
            max={1440}
            step={15}
            unit="minutes"
            onChange={(m) => updateSchedule((x) => withDayMinutes(x, row.index, m))}
          />
        ))}
      </Group>
      <Group title="Daily words">
        <NumberRow
          label="Fewest words on a writing day"
          hint="A good day lowers the days ahead, but never below this. Leave it at 0 for no minimum."
          value={shownOrZero(s.week.minDaily)}
          min={0}
          max={100000}
          step={50}
          onChange={(n) => updateSchedule((x) => ({ ...x, week: { ...x.week, minDaily: zeroIsNone(n) } }))}
        />
        <NumberRow
          label="Your own pace, in words an hour"
          hint="Used until there are five writing days to measure your real pace from. Leave it at 0 to wait for the measured one."
          value={shownOrZero(s.ownEstimate)}
          min={0}
          max={100000}
          step={50}
          onChange={(n) => updateSchedule((x) => ({ ...x, ownEstimate: zeroIsNone(n) }))}
        />
      </Group>
      <Group title="Revising">
        <NumberRow
          label="Days a finished draft rests"
          hint="When you mark a draft done, the Schedule suggests revising it after this many days. Leave it at 0 to suggest it straight away."
          value={s.coolingDays}
          min={0}
          max={365}
          unit="days"
          onChange={(n) => updateSchedule((x) => ({ ...x, coolingDays: n }))}
        />
      </Group>
      <Group title="Days off">
        {daysOff.length === 0 ? (
          <p className="qm-settings-group-intro">
            None. Press I can&apos;t work today in the Schedule to take one; its words move to the days ahead.
          </p>
        ) : (
          <ul className="qm-schedule-settings-chips">
            {daysOff.map((d) => (
              <li key={d} className="qm-schedule-settings-chip">
                <span>{dayOffText(d)}</span>
                <button type="button" aria-label={`Remove ${dayOffText(d)}`} title="Remove this day off" onClick={() => toggleDayOff(d)}>
                  ×
                </button>
              </li>
            ))}
          </ul>
        )}
      </Group>
    </div>
  );
}
