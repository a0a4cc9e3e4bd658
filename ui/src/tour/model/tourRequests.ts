// File ▸ Take a Tour and Help ▸ Take a Tour ask the planner page to start the tour through here.

const listeners = new Set<() => void>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onTourRequest(fn: () => void): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** Asks for the guided tour. */
export function requestTour(): void {
  for (const fn of [...listeners]) fn();
}
