// Requests the planner page's sprint timer answers: the menu's Sprint Timer
// (shown or hidden) and a sprint set up elsewhere (Today's job rows and
// books), which opens the timer ready to start.

export type SprintRequest = { kind: "toggle" } | { kind: "prepare"; minutes: number; goal: number | null };

type Listener = (r: SprintRequest) => void;

const listeners = new Set<Listener>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onSprintRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

function send(r: SprintRequest): void {
  for (const fn of [...listeners]) fn(r);
}

/** Shows the Sprint Timer, or hides it when it shows; a running sprint goes on either way. */
export function toggleSprintTimer(): void {
  send({ kind: "toggle" });
}

/** Opens the Sprint Timer with a custom length and goal; a sprint already running keeps its own. */
export function requestSprint(minutes: number, goal: number | null): void {
  send({ kind: "prepare", minutes, goal });
}
