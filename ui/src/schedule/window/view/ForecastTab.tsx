// The Forecast tab: this week and this month against the plan, the pace,
// the tightest deadline, what the records say, two charts and each book.

import { useState } from "react";
import { durationText, shortDate, storyDebtSentence, type PlanContext } from "../../model";
import { bookCurve } from "../model/bookCurve";
import {
  askedAndWritten,
  likelyDone,
  paceByWeekday,
  targetsMet,
  thisWeek,
  tightestBook,
  WEEKDAYS_FROM_MONDAY,
  writingDaysThisMonth,
} from "../model/progress";
import { BarChart } from "./BarChart";
import { BookChart } from "./BookChart";
import { Tile } from "./Tile";

function paceNote(ctx: PlanContext): string {
  const p = ctx.pace;
  if (p.source === "record") return `Writing Record, ${p.days} days`;
  if (p.source === "history") return `word history, ${p.days} days`;
  if (p.source === "estimate") return "your own estimate";
  return "not measured yet";
}

export function ForecastTab({ ctx }: { ctx: PlanContext }) {
  const week = thisWeek(ctx);
  const month = writingDaysThisMonth(ctx);
  const tight = tightestBook(ctx.plan.books, ctx.today);
  const byDay = paceByWeekday(ctx);
  const asked = askedAndWritten(ctx);
  const met = targetsMet(ctx);
  const books = ctx.plan.books;
  const [chosen, setChosen] = useState<string | null>(null);
  const plan = books.find((b) => b.bookId === chosen) ?? books[0] ?? null;
  const book = plan ? ctx.projects.flatMap((p) => p.books).find((b) => b.id === plan.bookId) : undefined;

  const findings: string[] = [];
  if (byDay) {
    const best = byDay.indexOf(Math.max(...byDay));
    findings.push(
      `You write most on ${WEEKDAYS_FROM_MONDAY[best]}s, about ${byDay[best].toLocaleString()} words, over the last eight weeks.`,
    );
  }
  if (met.asked > 0) findings.push(`You met the day's target on ${met.met} of ${met.asked} days it asked for words.`);
  if (week.planned > 0)
    findings.push(`This week asks ${week.planned.toLocaleString()} words; ${week.stillToWrite.toLocaleString()} are still to write.`);
  const debt = ctx.payDebt ? storyDebtSentence(ctx.payDebt) : null;
  if (debt) findings.push(`In the open project, ${debt}`);
  for (const b of books)
    if (b.deadline && b.shortHours > 0)
      findings.push(`${b.name} needs ${durationText(b.shortHours)} more than your week has before ${shortDate(b.deadline)}.`);

  return (
    <div className="qm-sched-forecast">
      <div className="qm-sched-tiles">
        <Tile
          label="This week"
          value={`${week.written.toLocaleString()} / ${week.planned.toLocaleString()}`}
          note="words written against the week's plan"
        />
        <Tile label="Writing days this month" value={`${month.written} / ${month.planned}`} note="days you wrote against days planned" />
        <Tile
          label="Your pace"
          value={ctx.pace.wordsPerHour ? `${Math.round(ctx.pace.wordsPerHour).toLocaleString()} an hour` : "–"}
          note={paceNote(ctx)}
        />
        <Tile
          label="Deadlines"
          value={tight ? `${Math.abs(tight.spare).toLocaleString()} ${tight.spare >= 0 ? "days to spare" : "days late"}` : "–"}
          note={tight ? "the tightest book, at your pace" : "no book with a deadline and a pace"}
        />
      </div>
      {findings.length > 0 ? (
        <ul className="qm-sched-findings">
          {findings.map((f) => (
            <li key={f}>{f}</li>
          ))}
        </ul>
      ) : null}
      <div className="qm-sched-charts">
        <section className="qm-sched-card" aria-label="Pace by day">
          <h3>Pace by day</h3>
          {byDay ? (
            <BarChart title="Pace by day" labels={WEEKDAYS_FROM_MONDAY.map((d) => d.slice(0, 3))} values={byDay} />
          ) : (
            <p className="qm-sched-quiet">Your strongest days show here once there are a few weeks of writing to compare.</p>
          )}
        </section>
        <section className="qm-sched-card" aria-label="Asked and written">
          <h3>Asked and written</h3>
          <BarChart
            title="Asked and written"
            labels={asked.map((r) => shortDate(r.day))}
            values={asked.map((r) => r.written)}
            beside={asked.map((r) => r.asked)}
            strong={asked.map((r) => r.asked > 0 && r.written >= r.asked)}
          />
        </section>
      </div>
      <section className="qm-sched-card" aria-label="Each book">
        <h3>Each book</h3>
        {!plan || !book ? (
          <p className="qm-sched-quiet">No book is in production yet.</p>
        ) : (
          <>
            {books.length > 1 ? (
              <select aria-label="Book" value={plan.bookId} onChange={(e) => setChosen(e.target.value)}>
                {books.map((b) => (
                  <option key={b.bookId} value={b.bookId}>
                    {b.name}
                  </option>
                ))}
              </select>
            ) : null}
            <BookFigures ctx={ctx} planId={plan.bookId} />
          </>
        )}
      </section>
    </div>
  );
}

function BookFigures({ ctx, planId }: { ctx: PlanContext; planId: string }) {
  const plan = ctx.plan.books.find((b) => b.bookId === planId)!;
  const book = ctx.projects.flatMap((p) => p.books).find((b) => b.id === planId)!;
  const curve = bookCurve(ctx, book, plan);
  const written = curve.total - plan.remaining;
  const likely = likelyDone(plan);
  const source = ctx.pace.source === "estimate" ? "from your own estimate" : "from your pace";
  let deadlineNote: string | null = null;
  if (plan.deadline) {
    if (plan.deadlinePassed) deadlineNote = "has passed";
    else if (plan.shortHours > 0) deadlineNote = `${durationText(plan.shortHours)} short`;
    else if (plan.finish && plan.finish.late <= plan.deadline) deadlineNote = "on track";
    else deadlineNote = "takes spare time";
  }
  return (
    <>
      <div className="qm-sched-tiles">
        <Tile label="Words written" value={written.toLocaleString()} note={null} />
        <Tile label="Words left" value={plan.remaining.toLocaleString()} note={`of ${curve.total.toLocaleString()}`} />
        <Tile
          label="Likely done"
          value={likely ?? "–"}
          note={likely === "Done" ? null : likely ? source : "needs a pace: add your own estimate in Settings"}
        />
        <Tile label="Deadline" value={plan.deadline ? shortDate(plan.deadline) : "None"} note={deadlineNote} />
      </div>
      <h4 className="qm-sched-chart-title">
        Forecast <span className="qm-sched-quiet">{`${written.toLocaleString()} of ${curve.total.toLocaleString()} words`}</span>
      </h4>
      <BookChart curve={curve} today={ctx.today} />
    </>
  );
}
