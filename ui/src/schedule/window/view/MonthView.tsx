// A month of the calendar: the weeks from Monday that touch it, each day with
// what was worked on and what is planned.

import { useMemo } from "react";
import type { PlanContext, PlanMilestone } from "../../model";
import { dayCell, routeMarks } from "../model/dayCells";
import { monthTitle, monthWeeks } from "../model/monthGrid";
import type { Stretch } from "../model/selection";
import type { DayPress } from "./CalendarTab";

export interface MonthViewProps {
  ctx: PlanContext;
  first: string;
  stretch: Stretch;
  press: DayPress;
  milestonesByDay: ReadonlyMap<string, PlanMilestone[]>;
}

const WEEKDAY_HEADS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"];

export function MonthView({ ctx, first, stretch, press, milestonesByDay }: MonthViewProps) {
  const marks = useMemo(() => routeMarks(ctx), [ctx]);
  const weeks = monthWeeks(first);
  const month = first.slice(0, 7);
  return (
    <div className="qm-sched-month" aria-label={monthTitle(first)}>
      <h3 className="qm-sched-month-title">{monthTitle(first)}</h3>
      <div className="qm-sched-month-grid" role="grid">
        {WEEKDAY_HEADS.map((d) => (
          <div key={d} className="qm-sched-weekday" role="columnheader">
            {d}
          </div>
        ))}
        {weeks.flat().map((day) => {
          const c = dayCell(ctx, day, marks, milestonesByDay);
          const chosen = stretch.from <= day && day <= stretch.to;
          const cls = [
            "qm-sched-day",
            day.slice(0, 7) !== month ? "qm-sched-day-outside" : "",
            day === ctx.today ? "qm-sched-day-today" : "",
            day < ctx.today ? "qm-sched-day-past" : "",
            c.off ? "qm-sched-day-off" : "",
            chosen ? "qm-sched-day-chosen" : "",
          ]
            .filter(Boolean)
            .join(" ");
          return (
            <div
              key={day}
              role="gridcell"
              aria-selected={chosen}
              data-day={day}
              className={cls}
              onMouseDown={(e) => {
                if (e.button !== 0) return;
                e.preventDefault();
                press.down(day, e.shiftKey);
              }}
              onMouseEnter={() => press.enter(day)}
            >
              <div className="qm-sched-day-num">{Number(day.slice(8))}</div>
              {c.rangeLabel ? <div className="qm-sched-day-range">{c.rangeLabel}</div> : null}
              {c.singleOff ? <div className="qm-sched-day-range">Day off</div> : null}
              {c.milestones.map((m) => (
                <div key={m.name + m.meta} className="qm-sched-day-milestone" title={m.meta}>
                  {m.name}
                </div>
              ))}
              {c.moreMilestones > 0 ? <div className="qm-sched-day-more">{`and ${c.moreMilestones} more milestones`}</div> : null}
              {c.note ? <div className="qm-sched-day-note">{c.note}</div> : null}
              {c.worked.map((w) => (
                <div key={w.name} className="qm-sched-day-worked">
                  <span>{w.name}</span> <b>{w.text}</b>
                </div>
              ))}
              {c.moreWorked > 0 ? <div className="qm-sched-day-more">{`and ${c.moreWorked} more`}</div> : null}
              {c.planned > 0 ? <div className="qm-sched-day-planned">{`${c.planned.toLocaleString()} planned`}</div> : null}
              {c.jobs.map((j) => (
                <div key={j.id} className={`qm-sched-day-job${j.done ? " qm-sched-day-job-done" : ""}`}>
                  {j.title}
                </div>
              ))}
              {c.moreJobs > 0 ? <div className="qm-sched-day-more">{`and ${c.moreJobs} more jobs`}</div> : null}
              {c.marks.map((m) => (
                <div key={m} className="qm-sched-day-mark">
                  {m}
                </div>
              ))}
            </div>
          );
        })}
      </div>
    </div>
  );
}
