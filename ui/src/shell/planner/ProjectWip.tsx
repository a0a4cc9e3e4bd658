// Project Info's "Work in progress": the open project's place in the writer's
// Schedule, put in or taken out, made the focus, shelved or retired.

import { useState } from "react";
import { bringIntoProduction, setFocus, setProjectState, SHELVE_CHOICES, shelvedUntil } from "../../schedule";
import { dayText } from "../../planner/projectinfo/view";
import { usePlanContext, useSchedule } from "../../schedule/hooks";

export interface ProjectWipProps {
  /** Shows the Writing tab, where the deadline is set. */
  onGoWriting(): void;
  onSaveAs(): void;
}

/** The rows of the open project's standing in the Schedule. */
export function ProjectWip({ onGoWriting, onSaveAs }: ProjectWipProps) {
  const schedule = useSchedule();
  const ctx = usePlanContext();
  const [shelving, setShelving] = useState(false);
  if (!ctx?.projectId) return null;
  const id = ctx.projectId;
  const stored = schedule.projects[id];
  const on = stored !== undefined && stored.state !== "out";
  const summary = ctx.summary;
  const deadlines = (summary?.books ?? [])
    .filter((b) => !b.backstage && b.deadline)
    .map((b) => b.deadline!)
    .sort();

  return (
    <>
      <label className="qm-info-row">
        <span className="qm-info-row-label">
          <span>Work in progress</span>
          <small>Puts this book on your Welcome screen and gives it a share of your writing week.</small>
        </span>
        <span className="qm-info-row-value">
          <span>
            <input
              type="checkbox"
              aria-label="Work in progress"
              checked={on}
              disabled={!summary}
              onChange={(e) => {
                if (e.target.checked && summary) bringIntoProduction(summary);
                else setProjectState(id, "out");
              }}
            />
          </span>
        </span>
      </label>
      {!summary ? (
        <p className="qm-info-muted">
          Save this project to a file first, then it can go on your Welcome screen.{" "}
          <button type="button" className="qm-button qm-button-primary" onClick={onSaveAs}>
            Save As…
          </button>
        </p>
      ) : null}
      {on && stored.state === "production" ? (
        <div>
          <p>{stored.focus ? "Focus" : "In production"}</p>
          <button type="button" className="qm-button" onClick={() => setFocus(stored.focus ? null : id)}>
            {stored.focus ? "Remove Focus" : "Make it the Focus"}
          </button>{" "}
          <button type="button" className="qm-button" aria-expanded={shelving} onClick={() => setShelving((v) => !v)}>
            Shelve
          </button>{" "}
          <button type="button" className="qm-button" onClick={() => setProjectState(id, "retired")}>
            Retire
          </button>
          {shelving ? (
            <p>
              {SHELVE_CHOICES.map(([label, days]) => (
                <button
                  key={label}
                  type="button"
                  className="qm-button"
                  onClick={() => {
                    setProjectState(id, "shelved", shelvedUntil(ctx.today, days));
                    setShelving(false);
                  }}
                >
                  {label}
                </button>
              ))}
            </p>
          ) : null}
        </div>
      ) : null}
      {on && stored.state === "shelved" ? (
        <p>
          {stored.shelvedUntil ? `Shelved until ${dayText(stored.shelvedUntil)}.` : "Shelved."} It keeps its deadlines and takes none of
          your hours.
        </p>
      ) : null}
      {on && stored.state === "retired" ? <p>Retired. It keeps its deadlines and takes none of your hours.</p> : null}
      {on ? (
        deadlines.length > 0 ? (
          <p>
            Due {dayText(deadlines[0])}.{" "}
            <button type="button" className="qm-button" onClick={onGoWriting}>
              Change
            </button>
          </p>
        ) : (
          <p>
            <button type="button" className="qm-button" onClick={onGoWriting}>
              No deadline. Add one if you want a finish date to aim for.
            </button>
          </p>
        )
      ) : null}
    </>
  );
}

/** "likely done" and the late finish of the project's first stage book, as the Schedule plans it; nothing without one. */
export function ProjectLikelyDone() {
  const ctx = usePlanContext();
  const first = ctx?.summary?.books.find((b) => !b.backstage);
  const finish = first ? ctx?.plan.books.find((b) => b.bookId === first.id)?.finish : null;
  return finish ? <span className="qm-info-muted">likely done {dayText(finish.late)}</span> : null;
}

/** The last day the Schedule saw the project worked on, or a dash. */
export function ProjectLastWorked() {
  const schedule = useSchedule();
  const ctx = usePlanContext();
  const days = ctx?.projectId ? schedule.activity[ctx.projectId]?.days : undefined;
  const last = days
    ? Object.keys(days)
        .filter((d) => days[d].words !== 0 || days[d].changes.length > 0)
        .sort()
        .pop()
    : undefined;
  return <span>{last ? dayText(last) : "—"}</span>;
}
