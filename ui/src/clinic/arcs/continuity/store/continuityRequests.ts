// What asks for the Continuity panel from outside it: the View menu, a card's
// mark that shows the panel at that card, and the panel's own requests to
// open a card, a character, a note or the Story Timeline. The page opens what
// is asked; the panel takes a waiting focus when it mounts or is open.

/** The tools the Continuity panel opens beside itself. */
export type ContinuityTool = "continuity" | "timeline" | "characters";

export type ContinuityRequest =
  | { kind: "toggle" }
  | { kind: "open"; tool: ContinuityTool }
  /** A card to open in the Beat Writer. */
  | { kind: "card"; slot: number; stack: number | null };

/** A card the panel is asked to show; a new tick asks again. */
export interface ContinuityFocus {
  uid: string;
  tick: number;
}

type Listener = (request: ContinuityRequest) => void;

const listeners = new Set<Listener>();
const focusListeners = new Set<() => void>();
let focus: ContinuityFocus | null = null;
let ticks = 0;

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onContinuityRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

export function requestContinuity(request: ContinuityRequest): void {
  for (const fn of [...listeners]) fn(request);
}

/** Opens the panel and shows a card in it. */
export function focusContinuity(uid: string): void {
  focus = { uid, tick: ++ticks };
  requestContinuity({ kind: "open", tool: "continuity" });
  for (const fn of [...focusListeners]) fn();
}

/** The waiting focus, once; null when none waits (a panel opened later does not jump to an old one). */
export function takeContinuityFocus(): ContinuityFocus | null {
  const was = focus;
  focus = null;
  return was;
}

/** Hears each new focus; returns the unsubscribe function. */
export function onContinuityFocus(fn: () => void): () => void {
  focusListeners.add(fn);
  return () => void focusListeners.delete(fn);
}
