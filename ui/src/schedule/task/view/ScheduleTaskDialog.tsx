// The dialog that plans a card's revision or a note's task on a day.

import { useState } from "react";
import { Modal } from "../../../kit/Modal";
import { addDays, dayOf, type NewJob, type Week } from "../../model";
import { clampMinutes, presetDay, presetMinutes, taskExplanation, taskJob, taskTitle, type TaskSubject } from "../model";
import "./scheduleTask.css";

/** A revise measure's estimate for the card: its line and minutes. */
export type MeasureEstimate = (measure: "flags" | "notes") => { minutes: number; line: string } | null;

export interface ScheduleTaskDialogProps {
  subject: TaskSubject;
  /** The open project's id; nothing can be planned without one. */
  projectId: string | null;
  week: Week;
  today: string;
  measure: "flags" | "notes";
  estimate?: MeasureEstimate;
  onMeasure?(measure: "flags" | "notes"): void;
  onPlan(job: NewJob): void;
  /** For a note: makes it a task without planning it. */
  onJustTask?(): void;
  onClose(): void;
}

const MEASURES: readonly { id: "flags" | "notes"; label: string }[] = [
  { id: "flags", label: "Line editing" },
  { id: "notes", label: "Notes and gaps" },
];

export function ScheduleTaskDialog(p: ScheduleTaskDialogProps) {
  const { subject } = p;
  const card = subject.kind === "card";
  const [day, setDay] = useState(() => presetDay(p.week, p.today, subject.kind));
  const [measure, setMeasure] = useState(p.measure);
  const computed = card ? p.estimate?.(measure) : null;
  // Minutes the writer typed; while null the minutes follow the measure.
  const [typed, setTyped] = useState<string | null>(null);
  const fallback = computed?.minutes ?? presetMinutes(subject);
  const minutes = typed === null ? fallback : clampMinutes(typed, fallback);
  const dayOk = /^\d{4}-\d{2}-\d{2}$/.test(day) && day >= p.today;

  const chooseMeasure = (m: "flags" | "notes") => {
    setMeasure(m);
    p.onMeasure?.(m);
  };
  const plan = () => {
    if (!p.projectId || !dayOk) return;
    p.onPlan(taskJob(subject, p.projectId, day, minutes));
    p.onClose();
  };

  return (
    <Modal title={taskTitle(subject)} onDismiss={p.onClose} width={360} className="qm-task-dialog">
      <p>{taskExplanation(subject.kind)}</p>
      {!card ? (
        <div className="qm-task-days" role="group" aria-label="Day">
          <button type="button" className="qm-button" aria-pressed={day === p.today} onClick={() => setDay(p.today)}>
            Today
          </button>
          <button
            type="button"
            className="qm-button"
            aria-pressed={day === addDays(p.today, 1)}
            onClick={() => setDay(addDays(p.today, 1))}
          >
            Tomorrow
          </button>
        </div>
      ) : null}
      <label className="qm-task-field">
        <span>Day</span>
        <input type="date" min={p.today} value={day} onChange={(e) => setDay(e.target.value)} />
      </label>
      {card ? (
        <div className="qm-task-field">
          <span>Measure by</span>
          <div className="qm-task-measures" role="radiogroup" aria-label="Measure by">
            {MEASURES.map((m) => (
              <button key={m.id} type="button" role="radio" aria-checked={measure === m.id} onClick={() => chooseMeasure(m.id)}>
                {m.label}
              </button>
            ))}
          </div>
        </div>
      ) : null}
      {computed ? (
        <p className="qm-task-meta">
          {computed.line}
          {typed === null ? `: about ${computed.minutes} minutes` : ""}
        </p>
      ) : null}
      <label className="qm-task-field">
        <span>Time it takes</span>
        <span className="qm-task-minutes">
          <input
            inputMode="numeric"
            aria-label="Time it takes"
            value={typed ?? String(fallback)}
            onChange={(e) => setTyped(e.target.value.replace(/\D/g, ""))}
            onBlur={() => typed !== null && setTyped(String(minutes))}
          />
          minutes
        </span>
      </label>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={p.onClose}>
          Cancel
        </button>
        {!card && p.onJustTask ? (
          <button
            type="button"
            className="qm-button"
            onClick={() => {
              p.onJustTask?.();
              p.onClose();
            }}
          >
            Just make it a task
          </button>
        ) : null}
        <button type="button" className="qm-button qm-button-primary" data-autofocus disabled={!p.projectId || !dayOk} onClick={plan}>
          {card ? "Plan the revision" : "Add to my Schedule"}
        </button>
      </div>
    </Modal>
  );
}

/** Today as the schedule writes days. */
export const todayKey = (): string => dayOf(new Date());
