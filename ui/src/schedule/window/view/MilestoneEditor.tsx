// A milestone of the writer's own on one day, for one project of the Schedule.

import { useState } from "react";
import type { PlanContext } from "../../model";
import { saveMilestone } from "../../store";

export interface MilestoneEditorProps {
  ctx: PlanContext;
  day: string;
  onDone(): void;
}

export function MilestoneEditor({ ctx, day, onDone }: MilestoneEditorProps) {
  const live = ctx.projects.filter((p) => p.state === "production" || p.state === "shelved");
  const [name, setName] = useState("");
  const [projectId, setProjectId] = useState(
    ctx.projectId && live.some((p) => p.id === ctx.projectId) ? ctx.projectId : (live[0]?.id ?? ""),
  );
  if (live.length === 0) {
    return <p className="qm-sched-quiet">Bring a project into production first; its milestones then show here.</p>;
  }
  const save = () => {
    if (name.trim() === "" || !projectId) return;
    saveMilestone({ projectId, bookId: null, name, date: day });
    onDone();
  };
  return (
    <div className="qm-sched-editor" role="group" aria-label="New milestone">
      <input
        type="text"
        maxLength={120}
        value={name}
        placeholder="Proofs back, Launch party"
        aria-label="Milestone"
        onChange={(e) => setName(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter") save();
        }}
      />
      {live.length > 1 ? (
        <select aria-label="Project" value={projectId} onChange={(e) => setProjectId(e.target.value)}>
          {live.map((p) => (
            <option key={p.id} value={p.id}>
              {p.name}
            </option>
          ))}
        </select>
      ) : null}
      <div className="qm-sched-row">
        <button type="button" className="qm-button qm-button-primary" disabled={name.trim() === ""} onClick={save}>
          Add the milestone
        </button>
        <button type="button" className="qm-button" onClick={onDone}>
          Cancel
        </button>
      </div>
    </div>
  );
}
