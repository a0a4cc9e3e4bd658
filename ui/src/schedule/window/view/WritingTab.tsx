// Your writing: last week across every project, and the open project's story debt.

import { durationText, paceSpread, structureSentence, weekMondays, type PlanContext } from "../../model";
import { sceneCost, sceneCostLine } from "../model/sceneCost";
import { stageSpeed, type StageSpeed } from "../model/stageSpeed";
import { debtFigures } from "../model/debtFigures";
import { hourText, percentText, workFindings, type WorkInsights } from "../model/workInsights";
import { BarChart } from "./BarChart";
import { Tile } from "./Tile";

const WEEKDAY = (day: string) => new Date(`${day}T12:00:00`).toLocaleDateString(undefined, { weekday: "long" });

export interface WritingTabProps {
  ctx: PlanContext;
  /** What the open project's writing record says; null where the window has no record to read. */
  work: WorkInsights | null;
}

/** The findings that come from the plan rather than the record: weeks to clear the waiting drafts, and how steady the pace is. */
function planFindings(speed: StageSpeed | null, ctx: PlanContext): string[] {
  const out: string[] = [];
  if (speed?.weeksToClear) {
    const n = speed.weeksToClear;
    out.push(`At this rate the scenes waiting for their next draft have all moved on in about ${n} ${n === 1 ? "week" : "weeks"}.`);
  }
  const spread = paceSpread(ctx.pace);
  if (spread) {
    out.push(
      `Your pace varies by about ${percentText(spread.spread)} from day to day, so finish dates are a ${spread.word} estimate. The range narrows as your pace steadies.`,
    );
  }
  return out;
}

function WorkTiles({ work, speed }: { work: WorkInsights; speed: StageSpeed | null }) {
  const missing = (enough: string) => (work.recordOn ? enough : "needs the Writing Record");
  const total = work.devSplit ? durationText((work.devSplit.devSec + work.devSplit.writeSec) / 3600) : "";
  return (
    <div className="qm-sched-tiles">
      <Tile
        label="Kept"
        value={work.kept ? percentText(work.kept.share) : "—"}
        note={work.kept ? "of what you type stays in" : missing("needs more typing to measure")}
      />
      <Tile
        label="Developing"
        value={work.devSplit ? percentText(work.devSplit.share) : "—"}
        note={work.devSplit ? `of ${total} building the story, the rest drafting` : missing("needs an hour of recorded time")}
      />
      <Tile
        label="Scenes up a stage"
        value={speed ? `${speed.perWeek.toFixed(1)} a week` : "—"}
        note={speed?.medianGapDays ? `a scene moves on about every ${Math.round(speed.medianGapDays)} days` : "over the last four weeks"}
      />
      <Tile
        label="Your sessions"
        value={work.rhythm ? `${Math.round(work.rhythm.medianMinutes)} min` : "—"}
        note={work.rhythm ? `a typical session, of ${work.rhythm.sessions}` : missing("needs six sessions")}
      />
    </div>
  );
}

/** Minutes by the hour sessions start, the best two hours marked. */
function WhenYouWrite({ rhythm }: { rhythm: NonNullable<WorkInsights["rhythm"]> }) {
  const best = [rhythm.bestHour, (rhythm.bestHour + 1) % 24];
  return (
    <section className="qm-sched-card" aria-label="When you write">
      <h3>When you write</h3>
      <BarChart
        title="When you write"
        labels={rhythm.minutesByHour.map((_, h) => hourText(h))}
        values={rhythm.minutesByHour}
        strong={rhythm.minutesByHour.map((_, h) => best.includes(h))}
      />
    </section>
  );
}

export function WritingTab({ ctx, work }: WritingTabProps) {
  const { lastMonday } = weekMondays(ctx.today);
  const r = ctx.weekReview(lastMonday);
  const structure = structureSentence(r.structure);
  const debt = ctx.projectId ? debtFigures(ctx.schedule.debt[ctx.projectId], ctx.today) : null;
  const waiting = ctx.cards.filter((c) => c.draftDone && !c.finalStage).length;
  const speed = ctx.projectId ? stageSpeed(ctx.schedule.activity[ctx.projectId]?.days ?? {}, ctx.today, waiting) : null;
  const cost = ctx.projectId && ctx.thisProject ? sceneCost(ctx.thisProject.books, ctx.schedule.sceneTime[ctx.projectId] ?? {}) : null;
  const recordSec = ctx.thisProject ? Object.values(ctx.thisProject.activeSecByDay).reduce((a, b) => a + b, 0) : 0;
  return (
    <div className="qm-sched-writing">
      <section className="qm-sched-card" aria-label="Last week">
        <h3>
          Last week <span className="qm-sched-quiet">across every project in your Schedule</span>
        </h3>
        <div className="qm-sched-tiles">
          <Tile
            label="Written"
            value={r.asked > 0 ? `${r.written.toLocaleString()} / ${r.asked.toLocaleString()}` : `${r.written.toLocaleString()} words`}
            note={r.asked > 0 ? "words against the plan" : "no target was set"}
          />
          <Tile
            label="Days written"
            value={`${r.daysWritten} / 7`}
            note={r.sprints > 0 ? `${r.sprints} ${r.sprints === 1 ? "sprint" : "sprints"}` : "days with words written"}
          />
          <Tile label="Jobs done" value={String(r.jobsDone)} note="revisions, research and your own" />
          <Tile label="Scenes up a stage" value={String(r.stageMoves)} note="a draft finished or a new one begun" />
        </div>
        {structure ? <p>{structure}</p> : null}
        {r.notes.length > 0 ? (
          <ul className="qm-sched-list">
            {r.notes.map((n) => (
              <li key={n.day}>
                <b>{WEEKDAY(n.day)}</b> {n.text}
              </li>
            ))}
          </ul>
        ) : null}
      </section>
      <section className="qm-sched-card" aria-label="How you work">
        <h3>How you work</h3>
        <p className="qm-sched-quiet">
          From the last eight weeks of this project&apos;s records. Each finding appears once there is enough to go on.
        </p>
        {work ? (
          <>
            <WorkTiles work={work} speed={speed} />
            {[...workFindings(work), ...(cost && work.recordOn ? [sceneCostLine(cost)] : []), ...planFindings(speed, ctx)].map((line) => (
              <p key={line}>{line}</p>
            ))}
          </>
        ) : (
          <p>
            {recordSec >= 3600
              ? `The Writing Record has ${durationText(recordSec / 3600)} of this project's writing time so far.`
              : "Switch on the Writing Record and this section fills in as you write: when you write best, how long a scene takes, and how much of what you type stays."}
          </p>
        )}
      </section>
      {ctx.projectId ? (
        <section className="qm-sched-card" aria-label="Story debt">
          <h3>Story debt</h3>
          <p className="qm-sched-quiet">
            What this project still owes: open tasks, unresolved gaps, characters and places missing their basics, and plants and questions
            not yet resolved. Counted on each save.
          </p>
          {debt ? (
            <>
              <div className="qm-sched-tiles">
                <Tile label="Owed now" value={String(debt.latest.total)} note={debt.trend} />
                <Tile label="Tasks and gaps" value={String(debt.latest.tasks + debt.latest.gaps)} note={null} />
                <Tile label="Missing basics" value={String(debt.latest.basics)} note="characters or places on the board" />
                <Tile label="Threads open" value={String(debt.latest.plants + debt.latest.questions)} note="plants and questions" />
              </div>
              <h4 className="qm-sched-chart-title">Owed over time</h4>
              <BarChart title="Owed over time" labels={debt.weeks.map((w) => w.label)} values={debt.weeks.map((w) => w.total)} />
            </>
          ) : (
            <p className="qm-sched-quiet">The first count is taken the next time this project is saved.</p>
          )}
        </section>
      ) : null}
      {work?.rhythm ? <WhenYouWrite rhythm={work.rhythm} /> : null}
    </div>
  );
}
