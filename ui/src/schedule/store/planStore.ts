// The plan context of the open project as the planner last built it: the
// Today panel and the cards' plan lines read it from here.

import type { PlanContext } from "../model";

let current: PlanContext | null = null;
let version = 0;
const listeners = new Set<() => void>();

export function getPlanContext(): PlanContext | null {
  return current;
}

/** Replaces the plan context and tells every reader. */
export function setPlanContext(ctx: PlanContext | null): void {
  current = ctx;
  version++;
  for (const fn of [...listeners]) fn();
}

export function subscribePlan(listener: () => void): () => void {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}

/** Changes whenever the plan context does. */
export function planVersion(): number {
  return version;
}

/** The line a card shows when the schedule plans it, or null. */
export function planTextOf(uid: string | null | undefined): string | null {
  return uid ? (current?.planText[uid] ?? null) : null;
}
