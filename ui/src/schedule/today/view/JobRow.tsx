// One job of the day: its done toggle, its title with the note tag, and what it is.

import { NOTE_ACTIONS } from "../../../planner/model";
import { jobMeta } from "../model";
import type { Job } from "../../model";
import { removeJob, setJobDone } from "../../store";

export interface JobRowProps {
  job: Job;
  /** The project's name, shown when jobs of every project are listed. */
  projectName: string | null;
  onSprint(minutes: number): void;
}

const KIND_COLOURS: Readonly<Record<string, string>> = {
  revise: "#8a5cf6",
  research: "#b61010",
  develop: "#0f766e",
  housekeeping: "#64748b",
  publish: "#b45309",
  own: "#2563eb",
};

// A tag named like a note action takes that action's colour.
const ACTION_COLOURS = new Map(NOTE_ACTIONS.map((a) => [a.label.toLowerCase(), a.color]));

/** The tag of a title "Label: text" whose label is short (1 to 24 characters, at most 3 words). */
export function titleTag(title: string): { tag: string | null; text: string } {
  const m = /^([^:]{1,24}): (.+)$/s.exec(title);
  if (!m || m[1].trim().split(/\s+/).length > 3) return { tag: null, text: title };
  return { tag: m[1], text: m[2] };
}

export function JobRow({ job, projectName, onSprint }: JobRowProps) {
  const { tag, text } = titleTag(job.title);
  const colour = ACTION_COLOURS.get((tag ?? "").toLowerCase()) ?? KIND_COLOURS[job.kind];
  return (
    <li className={`qm-today-job${job.done ? " qm-today-job-done" : ""}`}>
      <button
        type="button"
        className="qm-today-tick"
        aria-label={job.done ? "Mark as not done" : "Mark as done"}
        title={job.done ? "Mark as not done" : "Mark as done"}
        aria-pressed={job.done}
        onClick={() => setJobDone(job.id, !job.done, "hand")}
      >
        {job.done ? "✓" : ""}
      </button>
      <div className="qm-today-job-body">
        <div className="qm-today-job-title">
          {tag ? (
            <span className="qm-today-tag" style={{ background: colour }}>
              {tag}
            </span>
          ) : null}
          <span>{text}</span>
        </div>
        <div className="qm-today-meta">{jobMeta(job, projectName)}</div>
      </div>
      <div className="qm-today-job-actions">
        <button type="button" title="Open the Sprint Timer for this job" onClick={() => onSprint(Math.min(90, Math.max(5, job.minutes)))}>
          Sprint
        </button>
        <button type="button" title="Remove this job" onClick={() => removeJob(job.id)}>
          Remove
        </button>
      </div>
    </li>
  );
}
