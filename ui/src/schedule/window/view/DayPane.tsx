// The pane for the chosen days: what the day is, its milestones and note,
// what was worked on, what is planned, its jobs, and the change of days.

import { useState } from "react";
import { amountText, durationText, hoursOn, shortDate, weekdayOf, type PlanContext } from "../../model";
import { removeMilestone, toggleDayOff } from "../../store";
import { requestSprint } from "../../sprint";
import { JobEditor, JobRow } from "../../today/view";
import { blockOn, rangeText } from "../model/dayCells";
import { longDay } from "../model/monthGrid";
import { fromToday, stretchLength, type Stretch } from "../model/selection";
import { ChangeDays } from "./ChangeDays";
import { DayNote } from "./DayNote";
import { MilestoneEditor } from "./MilestoneEditor";
import { RangeList } from "./RangeList";
import { WorkedOn } from "./WorkedOn";

export interface DayPaneProps {
  ctx: PlanContext;
  stretch: Stretch;
  onMoveJob(id: string, title: string): void;
}

function dayLine(ctx: PlanContext, day: string): string {
  const s = ctx.schedule;
  const block = blockOn(s.week.blocks, day);
  if (block) return `${block.label || "Range"}: ${block.hours === null ? "days off" : rangeText({ ...block, label: "" })}`;
  if (s.week.daysOff.includes(day)) return "A day off";
  const h = hoursOn(s.week, day, weekdayOf(day));
  return h > 0 ? `A writing day, ${durationText(h)}` : "Not a writing day";
}

export function DayPane({ ctx, stretch, onMoveJob }: DayPaneProps) {
  const [addingJob, setAddingJob] = useState(false);
  const [addingMilestone, setAddingMilestone] = useState(false);
  const today = ctx.today;
  const s = ctx.schedule;
  const single = stretch.from === stretch.to;
  const day = stretch.from;
  const n = stretchLength(stretch);
  const ahead = fromToday(stretch, today);
  const milestones = single ? ctx.milestones.filter((m) => m.date === day) : [];
  const ownIds = new Map(s.milestones.map((m) => [`${m.projectId}:${m.name}:${m.date}`, m.id]));
  const jobs = single ? s.jobs.filter((j) => j.date === day) : [];
  const overlapping = s.week.blocks.filter((b) => b.from <= stretch.to && b.to >= stretch.from);
  const planned = ctx.plan.books
    .map((b) => ({ b, words: Math.round(b.wordsByDay[day] ?? 0), hours: b.hoursByDay[day] ?? 0, scenes: b.scenesByDay[day] ?? [] }))
    .filter((x) => x.words > 0 || x.hours > 0);
  const reopenable = single && day > today && s.week.daysOff.includes(day);
  const projectId = ctx.projectId;

  return (
    <aside className="qm-sched-pane" aria-label="Chosen days">
      <header className="qm-sched-pane-head">
        <h3>{single ? longDay(day) : `${n} days`}</h3>
        <p>{single ? dayLine(ctx, day) : `${shortDate(stretch.from)} – ${shortDate(stretch.to)}`}</p>
      </header>
      {single ? (
        <p className="qm-sched-quiet">
          To plan several days at once, drag across them on the calendar, or click the first day and shift-click the last.
        </p>
      ) : null}

      {single ? (
        <section className="qm-sched-pane-part" aria-label="Milestones">
          <h4>Milestones</h4>
          {milestones.length > 0 ? (
            <ul className="qm-sched-list">
              {milestones.map((m) => {
                const id = m.kind === "own" ? ownIds.get(`${m.projectId}:${m.name}:${m.date}`) : undefined;
                return (
                  <li key={`${m.kind}:${m.name}:${m.projectId}`}>
                    <span>{`⚑ ${m.name}`}</span> <span className="qm-sched-quiet">{s.projects[m.projectId]?.name ?? ""}</span>
                    {id ? (
                      <button type="button" className="qm-sched-link" onClick={() => removeMilestone(id)}>
                        Remove
                      </button>
                    ) : null}
                  </li>
                );
              })}
            </ul>
          ) : null}
          {addingMilestone ? (
            <MilestoneEditor ctx={ctx} day={day} onDone={() => setAddingMilestone(false)} />
          ) : (
            <button type="button" className="qm-sched-link" onClick={() => setAddingMilestone(true)}>
              + Add a milestone
            </button>
          )}
        </section>
      ) : null}

      {single ? <DayNote key={day} day={day} text={s.dayNotes[day] ?? ""} /> : null}

      {single && day <= today ? <WorkedOn ctx={ctx} day={day} /> : null}

      {single && day >= today ? (
        <section className="qm-sched-pane-part" aria-label="Planned">
          <h4>Planned</h4>
          {planned.length === 0 ? <p className="qm-sched-quiet">Nothing planned for this day.</p> : null}
          {planned.map(({ b, words, hours, scenes }) => (
            <div key={b.bookId} className="qm-sched-planned">
              <div>
                <b>{b.name}</b> <span className="qm-sched-quiet">{`${amountText(words)} · ${durationText(hours)}`}</span>
              </div>
              <ul className="qm-sched-list">
                {scenes.slice(0, 4).map((sc) => (
                  <li key={sc.uid}>
                    {sc.title ?? "Untitled scene"}
                    {sc.why ? <span className="qm-sched-quiet">{` · ${sc.why}`}</span> : null}
                  </li>
                ))}
              </ul>
            </div>
          ))}
        </section>
      ) : null}

      {single && (jobs.length > 0 || day >= today) ? (
        <section className="qm-sched-pane-part" aria-label="Jobs">
          <h4>Jobs</h4>
          {jobs.length === 0 ? <p className="qm-sched-quiet">Nothing but writing planned. Add a revision or a job of your own.</p> : null}
          <div className="qm-sched-jobs">
            {jobs.map((j) => (
              <div key={j.id} className="qm-sched-job">
                <ul className="qm-today-list">
                  <JobRow job={j} projectName={s.projects[j.projectId]?.name ?? null} onSprint={(m) => requestSprint(m, null)} />
                </ul>
                {!j.done ? (
                  <button type="button" className="qm-sched-link" onClick={() => onMoveJob(j.id, j.title)}>
                    Move
                  </button>
                ) : null}
              </div>
            ))}
          </div>
          {projectId && day >= today ? (
            addingJob ? (
              <JobEditor ctx={ctx} projectId={projectId} day={day} onDone={() => setAddingJob(false)} />
            ) : (
              <button type="button" className="qm-sched-link" onClick={() => setAddingJob(true)}>
                + Add a job
              </button>
            )
          ) : null}
        </section>
      ) : null}

      {reopenable ? (
        <section className="qm-sched-pane-part" aria-label="Change this day">
          <h4>Change this day</h4>
          <p className="qm-sched-quiet">This is a day off. Make it a writing day and its usual hours come back.</p>
          <button type="button" className="qm-button" onClick={() => toggleDayOff(day)}>
            Make it a writing day again
          </button>
        </section>
      ) : ahead ? (
        <ChangeDays key={`${stretch.from}:${stretch.to}`} ctx={ctx} stretch={stretch} />
      ) : null}

      {overlapping.length > 0 ? (
        <section className="qm-sched-pane-part" aria-label="Ranges here">
          <h4>Ranges here</h4>
          <RangeList blocks={overlapping} />
        </section>
      ) : null}
    </aside>
  );
}
