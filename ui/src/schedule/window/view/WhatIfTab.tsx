// What if: more writing time on chosen weekdays, and how each book's finish
// moves; nothing is stored until "Use these hours".

import { useMemo, useState } from "react";
import { durationText, shortDate, type PlanContext } from "../../model";
import { updateSchedule } from "../../store";
import { likelyDone, planWithWeek, weekWithMore } from "../model/progress";

const AMOUNTS: readonly [string, number][] = [
  ["+30 m", 0.5],
  ["+1 h", 1],
  ["+2 h", 2],
];

// Monday first, as the week is shown; the record counts from Sunday.
const DAYS: readonly [string, number][] = [
  ["Mon", 1],
  ["Tue", 2],
  ["Wed", 3],
  ["Thu", 4],
  ["Fri", 5],
  ["Sat", 6],
  ["Sun", 0],
];

export function WhatIfTab({ ctx }: { ctx: PlanContext }) {
  const [amount, setAmount] = useState(1);
  const [days, setDays] = useState<number[]>([6]);
  const week = useMemo(() => weekWithMore(ctx.schedule.week, amount, days), [ctx.schedule.week, amount, days]);
  const withMore = useMemo(() => planWithWeek(ctx, week), [ctx, week]);
  const books = ctx.plan.books;
  const toggle = (d: number) => setDays((list) => (list.includes(d) ? list.filter((x) => x !== d) : [...list, d]));
  const later = (b: (typeof withMore)[number] | undefined) =>
    b ? (likelyDone(b) ?? (b.suggestedDeadline ? shortDate(b.suggestedDeadline) : "–")) : "–";
  return (
    <div className="qm-sched-whatif">
      <section className="qm-sched-card" aria-label="More writing time">
        <h3>More writing time</h3>
        <div className="qm-sched-row">
          <div className="qm-sched-seg" role="radiogroup" aria-label="How much more">
            {AMOUNTS.map(([label, h]) => (
              <button key={label} type="button" role="radio" aria-checked={amount === h} onClick={() => setAmount(h)}>
                {label}
              </button>
            ))}
          </div>
          <span>on</span>
          <div className="qm-sched-days" role="group" aria-label="Weekdays">
            {DAYS.map(([label, d]) => (
              <button key={label} type="button" aria-pressed={days.includes(d)} onClick={() => toggle(d)}>
                {label}
              </button>
            ))}
          </div>
        </div>
        {ctx.pace.wordsPerHour === null ? (
          <p className="qm-sched-quiet">
            Finish dates need a pace: add your own estimate in Settings, Schedule, until you have five writing days.
          </p>
        ) : null}
      </section>
      {books.length === 0 ? (
        <p className="qm-sched-quiet">No book is in production yet.</p>
      ) : (
        <table className="qm-sched-table">
          <thead>
            <tr>
              <th>Book</th>
              <th>Likely done now</th>
              <th>With more time</th>
              <th>Short of its deadline</th>
            </tr>
          </thead>
          <tbody>
            {books.map((b) => {
              const m = withMore.find((x) => x.bookId === b.bookId);
              return (
                <tr key={b.bookId}>
                  <td>{b.name}</td>
                  <td>{later(b)}</td>
                  <td>{later(m)}</td>
                  <td>{b.deadline ? `${durationText(b.shortHours)} → ${durationText(m?.shortHours ?? 0)}` : "–"}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
      <button
        type="button"
        className="qm-button qm-button-primary"
        disabled={days.length === 0}
        onClick={() => updateSchedule((s) => ({ ...s, week: { ...s.week, hours: weekWithMore(s.week, amount, days).hours } }))}
      >
        Use these hours
      </button>
    </div>
  );
}
