// The menu's Project Info asks the planner page's window to open through here.

const listeners = new Set<() => void>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onProjectInfoRequest(fn: () => void): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** Asks for the Project Info window. */
export function requestProjectInfo(): void {
  for (const fn of [...listeners]) fn();
}
