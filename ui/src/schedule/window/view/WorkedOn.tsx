// "Worked on": a past day's sprints and what each project's records hold for it.

import type { PlanContext } from "../../model";
import { workedOn } from "../model/workedOn";

export function WorkedOn({ ctx, day }: { ctx: PlanContext; day: string }) {
  const w = workedOn(ctx, day);
  return (
    <section className="qm-sched-pane-part" aria-label="Worked on">
      <h4>Worked on</h4>
      {w.sprints ? <p>{w.sprints}</p> : null}
      {w.projects.length === 0 && !w.sprints ? <p className="qm-sched-quiet">Nothing recorded for this day.</p> : null}
      {w.projects.map((p) => (
        <div key={p.id} className="qm-sched-worked">
          <div>
            <b>{p.name}</b> <span>{p.words}</span>
          </div>
          {p.time ? <div className="qm-sched-quiet">{p.time}</div> : null}
          {p.fromHistory ? (
            <p className="qm-sched-quiet">
              From its word history; the scene-by-scene record starts from the day the Schedule first saw the project.
            </p>
          ) : null}
          <ul className="qm-sched-list">
            {p.lines.map((line, i) => (
              <li key={i}>{line}</li>
            ))}
          </ul>
        </div>
      ))}
    </section>
  );
}
