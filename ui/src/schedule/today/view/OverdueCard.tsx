// Jobs of earlier days that were not done, with the ways to move them along.

import { useState } from "react";
import { overdueText } from "../model";
import { hoursOn, weekdayOf, type Job, type Schedule } from "../../model";
import { moveJobs, removeJob, spreadJobs } from "../../store";

export interface OverdueCardProps {
  jobs: readonly Job[];
  schedule: Schedule;
  today: string;
}

export function OverdueCard({ jobs, schedule, today }: OverdueCardProps) {
  const [each, setEach] = useState(false);
  if (jobs.length === 0) return null;
  const text = overdueText(jobs);
  const ids = jobs.map((j) => j.id);
  const withHours = (d: string) => hoursOn(schedule.week, d, weekdayOf(d)) > 0;
  return (
    <section className="qm-today-card qm-today-overdue" aria-label="Jobs not done">
      <p>
        <b>{text.lead}</b> {text.advice}
      </p>
      <div className="qm-today-row">
        <button type="button" className="qm-button qm-button-primary" onClick={() => moveJobs(ids, today, today)}>
          {text.moveLabel}
        </button>
        {jobs.length === 1 ? (
          <button type="button" className="qm-button" onClick={() => removeJob(jobs[0].id)}>
            It&apos;s no longer needed: remove it
          </button>
        ) : (
          <>
            <button type="button" className="qm-button" onClick={() => spreadJobs(ids, today, withHours)}>
              Spread them over the days ahead
            </button>
            <button type="button" className="qm-button" onClick={() => setEach((v) => !v)}>
              {each ? "Hide them" : "Choose for each"}
            </button>
          </>
        )}
      </div>
      {each && jobs.length > 1 ? (
        <ul className="qm-today-list">
          {jobs.map((j) => (
            <li key={j.id} className="qm-today-each">
              <span>{j.title}</span>
              <button type="button" className="qm-today-link" onClick={() => moveJobs([j.id], today, today)}>
                Today
              </button>
              <button type="button" className="qm-today-link" onClick={() => removeJob(j.id)}>
                Remove
              </button>
            </li>
          ))}
        </ul>
      ) : null}
    </section>
  );
}
