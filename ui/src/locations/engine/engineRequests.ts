// What asks for the Location Engine from outside it (the menu's Locations,
// Add ▸ Location) and what it asks of the page (the Location Map). The
// planner page answers through its panel host; a place to select waits here
// until the panel takes it, as the panel may mount after the ask.

/** A request to the page: show or hide the panel, open it, or open the Location Map. */
export type LocationEngineRequest = { kind: "toggle" } | { kind: "open" } | { kind: "map" };

type Listener = (request: LocationEngineRequest) => void;

const listeners = new Set<Listener>();
const focusListeners = new Set<() => void>();
let focusWaiting: string | null = null;

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onLocationEngineRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

function send(request: LocationEngineRequest): void {
  for (const fn of [...listeners]) fn(request);
}

/** The menu's Locations: opens the panel, or closes it when open. */
export function toggleLocationEngine(): void {
  send({ kind: "toggle" });
}

/** The panel's map glyph and map buttons: the Location Map. */
export function openLocationMap(): void {
  send({ kind: "map" });
}

/** Opens the panel on one location (a place just added from the menu). */
export function focusLocation(name: string): void {
  focusWaiting = name;
  send({ kind: "open" });
  for (const fn of [...focusListeners]) fn();
}

/** Hears that a location to select waits; returns the unsubscribe function. */
export function onLocationFocusWaiting(fn: () => void): () => void {
  focusListeners.add(fn);
  return () => void focusListeners.delete(fn);
}

/** The location waiting to be selected, once; null when none waits. */
export function takeLocationFocus(): string | null {
  const was = focusWaiting;
  focusWaiting = null;
  return was;
}
