// The menu's Word Count: a request the planner page answers by showing or
// hiding the panel under its toolbar tool.

type Listener = () => void;

const listeners = new Set<Listener>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onWordCountRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** Shows the Word Count panel, or hides it when it shows. */
export function toggleWordCount(): void {
  for (const fn of [...listeners]) fn();
}
