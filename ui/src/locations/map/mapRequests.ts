// What asks for the Location Map from outside it: the View menu's Location
// Map, and a place to show on it (the Location Engine's map buttons). The
// planner page opens the tool; the place waits here until the map takes it,
// as the map may mount after the ask.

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

const focusListeners = new Set<Listener>();
let focusWaiting: string | null = null;

/** Asks the map to show a place: its world, with the place selected. */
export function focusOnMap(name: string): void {
  focusWaiting = name;
  for (const fn of [...focusListeners]) fn();
}

/** Hears that a place to show waits; returns the unsubscribe function. */
export function onMapFocusWaiting(fn: Listener): () => void {
  focusListeners.add(fn);
  return () => void focusListeners.delete(fn);
}

/** The place waiting to be shown, once; null when none waits. */
export function takeMapFocus(): string | null {
  const was = focusWaiting;
  focusWaiting = null;
  return was;
}
