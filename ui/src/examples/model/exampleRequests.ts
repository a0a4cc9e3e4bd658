// The menu's Story Examples items and the Welcome catalogue ask the planner
// page to open an example through here; the page owns the opening.

const listeners = new Set<(title: string) => void>();

/** Calls `fn` with each title asked for; returns the unsubscribe function. */
export function onStoryExampleRequest(fn: (title: string) => void): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** Asks for the example titled `title`. */
export function requestStoryExample(title: string): void {
  for (const fn of [...listeners]) fn(title);
}
