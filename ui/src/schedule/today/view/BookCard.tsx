// One book's day: its words against today's target and the scenes they go to.

import type { BookCardView } from "../model";

export interface BookCardProps {
  view: BookCardView;
  onSprint(minutes: number, goal: number): void;
  onMoveDeadline(date: string): void;
  onUpdateTarget(sum: number): void;
}

export function BookCard({ view, onSprint, onMoveDeadline, onUpdateTarget }: BookCardProps) {
  return (
    <section className="qm-today-card qm-today-book" aria-label={view.heading}>
      <h4>{view.heading}</h4>
      {view.note ? (
        <p>{view.note}</p>
      ) : (
        <>
          <div className="qm-today-figures">
            <span className="qm-today-big">{view.words.toLocaleString()}</span>
            <span className="qm-today-of">of {(view.target ?? 0).toLocaleString()}</span>
          </div>
          <div className="qm-today-bar" role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={view.percent}>
            <div className={view.met ? "qm-today-fill qm-today-fill-done" : "qm-today-fill"} style={{ width: `${view.percent}%` }} />
          </div>
          <p className="qm-today-meta">{view.line}</p>
          {view.scenes.length > 0 ? (
            <ul className="qm-today-scenes">
              {view.scenes.map((s) => (
                <li key={s.uid}>
                  <span>{s.text}</span>
                  {s.why ? <span className="qm-today-meta"> {s.why}</span> : null}
                </li>
              ))}
              {view.moreScenes > 0 ? <li className="qm-today-meta">and {view.moreScenes} more scenes</li> : null}
            </ul>
          ) : null}
          {view.sprint ? (
            <button type="button" className="qm-button" onClick={() => onSprint(view.sprint!.minutes, view.sprint!.goal)}>
              Start a sprint
            </button>
          ) : null}
        </>
      )}
      {view.short ? (
        <p className="qm-today-warn">
          {view.short.text}
          {view.short.moveTo ? (
            <button type="button" className="qm-today-link" onClick={() => onMoveDeadline(view.short!.moveTo!)}>
              Move the deadline to{" "}
              {new Date(`${view.short.moveTo}T12:00:00`).toLocaleDateString(undefined, { day: "numeric", month: "short" })}
            </button>
          ) : null}
        </p>
      ) : null}
      {view.overTarget ? (
        <p className="qm-today-warn">
          {view.overTarget.text}
          {view.active ? (
            <button type="button" className="qm-today-link" onClick={() => onUpdateTarget(view.overTarget!.sum)}>
              Update the book target
            </button>
          ) : null}
        </p>
      ) : null}
      {view.likely ? <p className="qm-today-meta">{view.likely}.</p> : null}
    </section>
  );
}
