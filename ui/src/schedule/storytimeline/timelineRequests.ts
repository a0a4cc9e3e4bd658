// What asks for the Story Timeline from outside it: the View menu's Story
// Timeline, and the panel's own "Open Continuity". The planner page opens the panels.

export type TimelineRequest = { kind: "toggle" } | { kind: "openContinuity" };

type Listener = (request: TimelineRequest) => void;

const listeners = new Set<Listener>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onStoryTimelineRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

function send(request: TimelineRequest): void {
  for (const fn of [...listeners]) fn(request);
}

/** The View menu's Story Timeline: opens the panel, or closes it when open. */
export function toggleStoryTimeline(): void {
  send({ kind: "toggle" });
}

/** Opens the Continuity panel beside the timeline. */
export function openContinuityFromTimeline(): void {
  send({ kind: "openContinuity" });
}
