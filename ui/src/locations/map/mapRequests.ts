// What asks for the Location Map from outside it: the View menu's Location
// Map. The planner page opens the tool.

type Listener = () => void;

const listeners = new Set<Listener>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onLocationMapRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** The View menu's Location Map: opens the map, or closes it when open. */
export function toggleLocationMap(): void {
  for (const fn of [...listeners]) fn();
}
