// The rules of the dialog that plans one card's revision or one note's task
// on a day: which day and how long it starts with, and the job it adds.

import {
  addDays,
  NOTE_ACTION_MINUTES,
  noteIdOfJobSource,
  noteJobKind,
  noteJobSource,
  noteJobTitle,
  type NewJob,
  type Week,
} from "../../model";
import { Calendar } from "../../model/calendar";

/** What is planned: a scene card's revision, or a note's task. */
export type TaskSubject =
  | { kind: "card"; uid: string; title: string; status: string | null }
  | { kind: "note"; id: string; text: string; action: string | null; label: string; cardUid: string | null };

/** How far ahead the preset day is looked for. */
const LOOK_AHEAD_DAYS = 60;

/**
 * The first day with writing time in the week, from tomorrow for a card and
 * from today for a note; the first day looked at when none in 60 days has any.
 */
export function presetDay(week: Week, today: string, subject: TaskSubject["kind"]): string {
  const start = subject === "note" ? today : addDays(today, 1);
  const cal = new Calendar(start, week);
  for (let i = 0; i <= LOOK_AHEAD_DAYS; i++) if (cal.hoursAt(i) > 0) return cal.day(i);
  return start;
}

/** The minutes a task starts with: 45 for a revision, a note's action's usual time or 20. */
export function presetMinutes(subject: TaskSubject): number {
  if (subject.kind === "card") return 45;
  return (subject.action && NOTE_ACTION_MINUTES[subject.action]) || 20;
}

/** Typed minutes kept within 5 to 600; anything not a number falls back to `fallback`. */
export function clampMinutes(typed: string, fallback: number): number {
  const n = Number.parseInt(typed.replace(/\D/g, ""), 10);
  if (!Number.isFinite(n)) return fallback;
  return Math.min(600, Math.max(5, n));
}

/** The dialog's title: "Revise " and the card's title, or the note's first line. */
export function taskTitle(subject: TaskSubject): string {
  if (subject.kind === "card") return `Revise ${subject.title}`;
  const line = subject.text.trim().split("\n")[0].trim();
  return line === "" ? "Untitled note" : line.length > 80 ? `${line.slice(0, 79)}…` : line;
}

/** The line under the title saying what happens once it is planned. */
export function taskExplanation(subject: TaskSubject["kind"]): string {
  return subject === "card"
    ? "It goes into your Schedule on that day and ticks itself once the scene moves to its next draft."
    : "It goes into your Schedule on that day as a task. Ticking it there ticks the note, and the other way round.";
}

/** The job the dialog adds for its subject in a project. */
export function taskJob(subject: TaskSubject, projectId: string, date: string, minutes: number): NewJob {
  if (subject.kind === "card") {
    return {
      projectId,
      kind: "revise",
      title: `Revise ${subject.title}`,
      date,
      minutes,
      cardUid: subject.uid,
      startStage: subject.status,
    };
  }
  const action = subject.action ?? "fix";
  return {
    projectId,
    kind: noteJobKind(action),
    title: noteJobTitle(subject.label, subject.text),
    date,
    minutes,
    cardUid: subject.cardUid,
    source: noteJobSource(subject.id, action),
  };
}

/** The day a note is planned for: its open job's day, or null. */
export function plannedDayOf(
  jobs: readonly { source: string | null; date: string | null; done: boolean; projectId: string }[],
  projectId: string,
  noteId: string,
): string | null {
  return jobs.find((j) => j.projectId === projectId && !j.done && j.date !== null && noteIdOfJobSource(j.source) === noteId)?.date ?? null;
}
