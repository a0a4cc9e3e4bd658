// Shows the task dialog whenever a card's "Revise on…" or a note's Schedule row asks for it.

import { useEffect, useState } from "react";
import {
  addJob,
  getPlanContext,
  getSchedule,
  moveJobs,
  onScheduleTaskRequest,
  setReviseMeasure,
  type ScheduleTaskRequest,
} from "../../store";
import { ScheduleTaskDialog, todayKey } from "./ScheduleTaskDialog";

export function ScheduleTaskHost() {
  const [request, setRequest] = useState<ScheduleTaskRequest | null>(null);
  useEffect(() => onScheduleTaskRequest(setRequest), []);
  if (!request) return null;
  const ctx = getPlanContext();
  const schedule = ctx?.schedule ?? getSchedule();
  const { subject } = request;
  return (
    <ScheduleTaskDialog
      subject={subject}
      projectId={ctx?.projectId ?? null}
      week={schedule.week}
      today={ctx?.today ?? todayKey()}
      measure={schedule.reviseMeasure}
      estimate={subject.kind === "card" && ctx ? (m) => ctx.reviseSizeOf(subject.uid, m) : undefined}
      onMeasure={setReviseMeasure}
      onPlan={(job) => {
        // A note planned as a task is one from now on, so its job and its tick stay together.
        if (subject.kind === "note" && !subject.action) request.makeTask?.();
        // A note planned already moves to the new day: one note, one job.
        const planned = job.source
          ? getSchedule().jobs.find((j) => !j.done && j.projectId === job.projectId && j.source === job.source)
          : undefined;
        if (planned) moveJobs([planned.id], job.date ?? planned.date ?? "", ctx?.today ?? todayKey());
        else addJob(job);
      }}
      onJustTask={request.makeTask}
      onClose={() => setRequest(null)}
    />
  );
}
