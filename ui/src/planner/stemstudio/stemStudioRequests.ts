// What asks for the Stem Studio from outside it (the menu's Stem Studio): the
// page opens the studio's tool.

type Listener = () => void;

const listeners = new Set<Listener>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onStemStudioRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** The menu's Stem Studio. */
export function requestStemStudio(): void {
  for (const fn of [...listeners]) fn();
}
