// A milestone of the writer's own: a name, a day, a project of the Schedule
// and, for a project of several books, the book it marks or the whole project.

import { useState } from "react";
import { isDay, type PlanContext } from "../../model";
import { saveMilestone } from "../../store";

export interface MilestoneEditorProps {
  ctx: PlanContext;
  day: string;
  onDone(): void;
}

export function MilestoneEditor({ ctx, day, onDone }: MilestoneEditorProps) {
  const live = ctx.projects.filter((p) => p.state === "production" || p.state === "shelved");
  const [name, setName] = useState("");
  const [date, setDate] = useState(day);
  const [projectId, setProjectId] = useState(
    ctx.projectId && live.some((p) => p.id === ctx.projectId) ? ctx.projectId : (live[0]?.id ?? ""),
  );
  const [bookId, setBookId] = useState<string | null>(null);
  if (live.length === 0) {
    return <p className="qm-sched-quiet">Bring a project into production first; its milestones then show here.</p>;
  }
  const books = live.find((p) => p.id === projectId)?.books.filter((b) => !b.backstage) ?? [];
  // A book chosen for another project is no book of this one.
  const book = bookId !== null && books.some((b) => b.id === bookId) ? bookId : null;
  const ready = name.trim() !== "" && isDay(date) && !!projectId;
  const save = () => {
    if (!ready) return;
    saveMilestone({ projectId, bookId: book, name, date });
    onDone();
  };
  return (
    <div className="qm-sched-editor" role="group" aria-label="New milestone">
      <input
        type="text"
        maxLength={120}
        value={name}
        placeholder="Edits back, Proofs to printer, Launch"
        aria-label="Milestone"
        onChange={(e) => setName(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter") save();
        }}
      />
      <input type="date" aria-label="Date" value={date} onChange={(e) => setDate(e.target.value)} />
      {live.length > 1 ? (
        <select aria-label="Project" value={projectId} onChange={(e) => setProjectId(e.target.value)}>
          {live.map((p) => (
            <option key={p.id} value={p.id}>
              {p.name}
            </option>
          ))}
        </select>
      ) : null}
      {books.length > 1 ? (
        <select aria-label="Book" value={book ?? ""} onChange={(e) => setBookId(e.target.value || null)}>
          <option value="">The whole project</option>
          {books.map((b) => (
            <option key={b.id} value={b.id}>
              {b.name}
            </option>
          ))}
        </select>
      ) : null}
      <div className="qm-sched-row">
        <button type="button" className="qm-button qm-button-primary" disabled={!ready} onClick={save}>
          Add the milestone
        </button>
        <button type="button" className="qm-button" onClick={onDone}>
          Cancel
        </button>
      </div>
    </div>
  );
}
