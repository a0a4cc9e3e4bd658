// A year of the calendar: twelve small months shaded by words written, with
// planned days and milestones marked, and the year so far in tiles.

import { useMemo, useState } from "react";
import { durationText, shortDate, type PlanContext } from "../../model";
import { plannedOn } from "../model/dayCells";
import { monthWeeks, yearMonths } from "../model/monthGrid";
import type { Stretch } from "../model/selection";
import { dayShade, yearFigures } from "../model/yearFigures";
import type { DayPress } from "./CalendarTab";
import { MilestoneEditor } from "./MilestoneEditor";
import { Tile } from "./Tile";

export interface YearViewProps {
  ctx: PlanContext;
  offset: number;
  stretch: Stretch;
  press: DayPress;
  onOpenMonth(day: string): void;
}

export function YearView({ ctx, offset, stretch, press, onOpenMonth }: YearViewProps) {
  const months = yearMonths(ctx.today, offset);
  const year = months[0].slice(0, 4);
  const figures = useMemo(() => yearFigures(ctx, year), [ctx, year]);
  const milestoneDays = useMemo(() => new Set(ctx.milestones.map((m) => m.date)), [ctx.milestones]);
  const ahead = ctx.milestones.filter((m) => m.date >= ctx.today).slice(0, 8);
  const thisYear = ctx.today.startsWith(year);
  const [adding, setAdding] = useState(false);
  const milestoneDay = stretch.from >= ctx.today ? stretch.from : ctx.today;
  return (
    <div className="qm-sched-year">
      <h3 className="qm-sched-month-title">{year}</h3>
      <div className="qm-sched-year-grid">
        {months.map((first) => (
          <div key={first} className="qm-sched-mini">
            <div className="qm-sched-mini-title">{new Date(`${first}T12:00:00`).toLocaleDateString(undefined, { month: "long" })}</div>
            <div className="qm-sched-mini-grid">
              {monthWeeks(first)
                .flat()
                .map((day) => {
                  if (day.slice(0, 7) !== first.slice(0, 7)) return <span key={day} className="qm-sched-mini-blank" />;
                  const words = figures.words.get(day) ?? 0;
                  const shade = day <= ctx.today ? dayShade(words, figures.busiest) : 0;
                  const planned = day >= ctx.today && plannedOn(ctx, day) > 0;
                  const chosen = stretch.from <= day && day <= stretch.to;
                  const cls = [
                    "qm-sched-mini-day",
                    planned ? "qm-sched-mini-planned" : "",
                    milestoneDays.has(day) ? "qm-sched-mini-milestone" : "",
                    day === ctx.today ? "qm-sched-day-today" : "",
                    chosen ? "qm-sched-day-chosen" : "",
                  ]
                    .filter(Boolean)
                    .join(" ");
                  return (
                    <span
                      key={day}
                      data-day={day}
                      className={cls}
                      title={words > 0 ? `${shortDate(day)}: ${words.toLocaleString()} words` : shortDate(day)}
                      style={
                        shade > 0
                          ? {
                              background: `color-mix(in srgb, var(--qm-accent) ${Math.round(shade * 100)}%, transparent)`,
                              color: shade > 0.6 ? "var(--qm-on-accent)" : undefined,
                            }
                          : undefined
                      }
                      onMouseDown={(e) => {
                        if (e.button !== 0) return;
                        e.preventDefault();
                        press.down(day, e.shiftKey);
                      }}
                      onMouseEnter={() => press.enter(day)}
                      onDoubleClick={() => onOpenMonth(day)}
                    >
                      {Number(day.slice(8))}
                    </span>
                  );
                })}
            </div>
          </div>
        ))}
      </div>
      {thisYear ? (
        <div className="qm-sched-tiles">
          <Tile
            label="Days written"
            value={String(figures.daysWritten)}
            note={figures.longestRun > 1 ? `the longest run ${figures.longestRun} days in a row` : null}
          />
          <Tile
            label="Words written"
            value={figures.totalWords.toLocaleString()}
            note={
              figures.bestMonth
                ? `most in ${new Date(`${figures.bestMonth.month}-15T12:00:00`).toLocaleDateString(undefined, { month: "long" })}, ${figures.bestMonth.words.toLocaleString()}`
                : null
            }
          />
          <Tile
            label="Writing time"
            value={figures.writingHours >= 1 ? durationText(figures.writingHours) : "–"}
            note={figures.writingHours >= 1 ? "from the Writing Record" : "needs the Writing Record"}
          />
          <Tile label="Scenes up a stage" value={String(figures.stageMoves)} note={null} />
        </div>
      ) : null}
      <section className="qm-sched-card" aria-label="Milestones ahead">
        <h3>Milestones ahead</h3>
        {ahead.length === 0 ? (
          <p className="qm-sched-quiet">No milestones yet. Deadlines, your route to publication and your own dates appear here.</p>
        ) : (
          <ul className="qm-sched-list">
            {ahead.map((m) => (
              <li key={`${m.kind}:${m.name}:${m.date}:${m.projectId}`}>
                <b>{`⚑ ${m.name}`}</b>{" "}
                <span className="qm-sched-quiet">{`${shortDate(m.date)} · ${ctx.schedule.projects[m.projectId]?.name ?? "Project"}`}</span>
              </li>
            ))}
          </ul>
        )}
        {adding ? (
          <MilestoneEditor ctx={ctx} day={milestoneDay} onDone={() => setAdding(false)} />
        ) : (
          <button type="button" className="qm-sched-link" onClick={() => setAdding(true)}>
            {`+ Add a milestone on ${shortDate(milestoneDay)}`}
          </button>
        )}
      </section>
    </div>
  );
}
