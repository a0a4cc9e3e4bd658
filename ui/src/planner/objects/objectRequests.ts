// What asks for the objects' screens from outside them (a card's object,
// the panel's "All objects"): the planner page opens the Object Engine's
// tool, and the Objects window lies over the page while it is open.

export type ObjectsRequest = { kind: "engine" } | { kind: "window"; open: boolean };

type Listener = (request: ObjectsRequest) => void;
const listeners = new Set<Listener>();
let windowOpen = false;

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onObjectsRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

function send(request: ObjectsRequest): void {
  for (const fn of [...listeners]) fn(request);
}

/** Opens the Object Engine's side panel. */
export function requestObjectEngine(): void {
  send({ kind: "engine" });
}

/** Opens or closes the Objects window. */
export function setObjectsWindow(open: boolean): void {
  windowOpen = open;
  send({ kind: "window", open });
}

export function objectsWindowOpen(): boolean {
  return windowOpen;
}
