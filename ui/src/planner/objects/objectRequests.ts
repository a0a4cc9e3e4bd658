// What asks for the objects' screens from outside them (a card's object,
// the panel's "All objects"): the planner page opens the Object Engine's
// tool, and the Objects window lies over the page while it is open.

export type ObjectsRequest = { kind: "engine" } | { kind: "window"; open: boolean } | { kind: "scan" };

type Listener = (request: ObjectsRequest) => void;
const listeners = new Set<Listener>();
let windowOpen = false;
// A scan asked for from outside the panel waits here until the panel is there to show it.
let scanWaiting = false;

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

/** Opens the Object Engine and runs its mention scan there. */
export function requestObjectScan(): void {
  scanWaiting = true;
  send({ kind: "engine" });
  send({ kind: "scan" });
}

/** True once for a scan asked for while it waited. */
export function takeObjectScan(): boolean {
  const was = scanWaiting;
  scanWaiting = false;
  return was;
}
