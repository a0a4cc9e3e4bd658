// What the planner and the Beat Writer reach of the schedule without knowing
// its screens: a card's "Revise on…", a note's Schedule row and today's line.
// A request goes to the task dialog the page shows; nothing happens where none listens.

import { NOTE_ACTIONS } from "../../planner/model";
import { shortDate } from "../model";
import { plannedDayOf, todayLine, type TaskSubject } from "../task/model";
import { getSchedule, subscribeSchedule } from "./pageSchedule";
import { getPlanContext, planVersion, subscribePlan } from "./planStore";

/** A dialog asked for: its subject and, for a note, how to make the note a task. */
export interface ScheduleTaskRequest {
  subject: TaskSubject;
  makeTask?: () => void;
}

const listeners = new Set<(request: ScheduleTaskRequest) => void>();

/** Calls `fn` when a card or a note asks to be planned on a day; returns the unsubscribe function. */
export function onScheduleTaskRequest(fn: (request: ScheduleTaskRequest) => void): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

export function requestScheduleTask(request: ScheduleTaskRequest): void {
  for (const fn of [...listeners]) fn(request);
}

/** "Revise on…" for a scene card. */
export function reviseOn(card: { uid: string; title: string; status: string | null }): void {
  requestScheduleTask({ subject: { kind: "card", ...card } });
}

const ACTION_LABEL = new Map(NOTE_ACTIONS.map((a) => [a.id as string, a.label]));

/** The note as the dialog plans it; a note without an action is planned as a task. */
export function noteSubject(note: { id: string; text: string; action: string | null; cardUid: string | null }): TaskSubject {
  const label = (note.action && ACTION_LABEL.get(note.action)) || "Task";
  return { kind: "note", id: note.id, text: note.text, action: note.action, label, cardUid: note.cardUid };
}

/** The note editor's Schedule row: the day a note is planned for, and the dialog that plans it. */
export const noteScheduleParts = {
  plannedDay(noteId: string): string | null {
    const pid = getPlanContext()?.projectId;
    const day = pid ? plannedDayOf(getSchedule().jobs, pid, noteId) : null;
    return day ? shortDate(day) : null;
  },
  pickDay(note: { id: string; text: string; action: string | null; cardUid: string | null }, makeTask?: () => void): void {
    requestScheduleTask({ subject: noteSubject(note), makeTask });
  },
  subscribe: subscribeSchedule,
  snapshot: () => getSchedule().jobs,
};

/** Today's line of the open project for the Beat Writer's status line, read again whenever the plan changes. */
export const scheduleTodayParts = {
  text: (): string | null => todayLine(getPlanContext()),
  subscribe: subscribePlan,
  snapshot: planVersion,
};
