// Every project of the Schedule that is not out: its state, its recent work,
// what is left and when it is likely done, and what can be done with it.

import { addDays, shortDate, type PlanContext, type Project } from "../../model";
import { setFocus, setProjectState } from "../../store";
import { projectWordsOn } from "../model/dayCells";
import { likelyDone } from "../model/progress";
import { mondayOf } from "../../model";

const ORDER: Readonly<Record<string, number>> = { production: 0, shelved: 1, retired: 2 };

function stateText(p: Project): string {
  if (p.state === "production") return p.focus ? "In production · Focus" : "In production";
  if (p.state === "shelved") return p.shelvedUntil ? `Shelved until ${shortDate(p.shelvedUntil)}` : "Shelved";
  return "Retired";
}

function lastWorked(ctx: PlanContext, p: Project): string {
  const days = ctx.schedule.activity[p.id]?.days ?? {};
  for (let i = 0; i < 120; i++) {
    const d = addDays(ctx.today, -i);
    if (projectWordsOn(ctx, p.id, d) > 0 || (days[d]?.changes.length ?? 0) > 0) return i === 0 ? "Today" : shortDate(d);
  }
  return "–";
}

export function ProjectsTab({ ctx, onOpenProject }: { ctx: PlanContext; onOpenProject?(path: string): void }) {
  const stored = Object.values(ctx.schedule.projects).filter((p) => p.state !== "out");
  const live = new Map(ctx.projects.map((p) => [p.id, p]));
  const rows = stored
    .map((p) => live.get(p.id) ?? p)
    .sort((a, b) => (ORDER[a.state] ?? 3) - (ORDER[b.state] ?? 3) || a.name.localeCompare(b.name));
  if (rows.length === 0) {
    return (
      <p className="qm-sched-quiet">
        No projects yet. Open a project and press Bring into production in the Schedule, or give one of its boards a deadline.
      </p>
    );
  }
  const monday = mondayOf(ctx.today);
  return (
    <table className="qm-sched-table">
      <thead>
        <tr>
          <th>Project</th>
          <th>State</th>
          <th>Last worked on</th>
          <th>Written this week</th>
          <th>Next deadline</th>
          <th>Hours this week</th>
          <th>Left to write</th>
          <th>Likely done</th>
          <th />
        </tr>
      </thead>
      <tbody>
        {rows.map((p) => {
          const plans = ctx.plan.books.filter((b) => b.projectId === p.id);
          let week = 0;
          for (let d = monday; d <= ctx.today; d = addDays(d, 1)) week += projectWordsOn(ctx, p.id, d);
          let hours = 0;
          for (let i = 0; i < 7; i++) for (const b of plans) hours += b.hoursByDay[addDays(ctx.today, i)] ?? 0;
          const deadlines = p.books
            .map((b) => b.deadline)
            .filter((d): d is string => !!d && d >= ctx.today)
            .sort();
          const left = plans.reduce((a, b) => a + b.remaining, 0);
          const likely = plans.map(likelyDone).filter(Boolean);
          const isOpen = p.id === ctx.projectId;
          return (
            <tr key={p.id}>
              <td>
                <b>{p.name || "Untitled project"}</b>
                {isOpen ? <span className="qm-sched-quiet"> · open now</span> : null}
              </td>
              <td>{stateText(p)}</td>
              <td>{lastWorked(ctx, p)}</td>
              <td>{week.toLocaleString()}</td>
              <td>{deadlines[0] ? shortDate(deadlines[0]) : "–"}</td>
              <td>{Math.round(hours * 10) / 10}</td>
              <td>{p.state === "production" ? left.toLocaleString() : "–"}</td>
              <td>{likely.length > 0 ? likely.join(", ") : "–"}</td>
              <td className="qm-sched-actions">
                {!isOpen && p.path && onOpenProject ? (
                  <button type="button" className="qm-sched-link" onClick={() => onOpenProject(p.path!)}>
                    Open
                  </button>
                ) : null}
                {p.state === "production" ? (
                  <>
                    <button type="button" className="qm-sched-link" onClick={() => setFocus(p.focus ? null : p.id)}>
                      {p.focus ? "Remove Focus" : "Make it the Focus"}
                    </button>
                    <button type="button" className="qm-sched-link" onClick={() => setProjectState(p.id, "shelved")}>
                      Shelve
                    </button>
                    <button type="button" className="qm-sched-link" onClick={() => setProjectState(p.id, "retired")}>
                      Retire
                    </button>
                  </>
                ) : (
                  <button type="button" className="qm-sched-link" onClick={() => setProjectState(p.id, "production")}>
                    Bring back
                  </button>
                )}
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
