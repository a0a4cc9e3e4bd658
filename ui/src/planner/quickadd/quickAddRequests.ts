// The menu's Add items ask the planner page for the quick-add dialog through
// here: the page's dialog listens while a project shows, so a choice made
// with none open reaches no one.

import type { QuickAddKind } from "./model";

type Listener = (kind: QuickAddKind) => void;

const listeners = new Set<Listener>();

/** Calls `fn` with the kind of every request; returns the unsubscribe function. */
export function onQuickAddRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** Asks for the quick-add dialog of `kind`, with an empty field. */
export function requestQuickAdd(kind: QuickAddKind): void {
  for (const fn of [...listeners]) fn(kind);
}
