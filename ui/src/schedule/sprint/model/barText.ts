// The words the sprint bar shows, worked out from the timer's state.

import { modeOf, SPRINT_MODES } from "./modes";
import type { SprintState } from "./sprintTimer";

/** Minutes and seconds left as "MM:SS". */
export function clockText(seconds: number): string {
  const s = Math.max(0, Math.round(seconds));
  return `${String(Math.floor(s / 60)).padStart(2, "0")}:${String(s % 60).padStart(2, "0")}`;
}

/** A preset button's label: its name and, except custom, its work minutes. */
export function presetLabel(id: (typeof SPRINT_MODES)[number]["id"]): string {
  const m = modeOf(id);
  return m.workMin === null ? m.label : `${m.label} ${m.workMin}m`;
}

/** The lengths of a preset in words. */
export function lengthsText(s: Pick<SprintState, "workMin" | "breakMin">): string {
  return `${s.workMin}m work · ${s.breakMin}m break`;
}

const plural = (n: number, one: string) => `${n} ${one}${n === 1 ? "" : "s"}`;

/** The stats row's items, in order; empty when there is nothing to show yet. */
export function statsItems(s: SprintState): string[] {
  const items: string[] = [];
  if (s.streak > 0) items.push(`🔥 ${s.streak} streak`);
  if (s.wordsToday > 0) items.push(`${s.wordsToday} words today`);
  if (s.avgWpm !== null) items.push(`avg ${s.avgWpm} wpm`);
  if (s.sprintLog.length > 0) items.push(`${plural(s.sprintLog.length, "sprint")} this session`);
  if (s.chainTotal > 1 && s.phase !== "idle") items.push(`Sprint ${s.phase === "work" ? s.chainDone + 1 : s.chainDone} of ${s.chainTotal}`);
  return items;
}
