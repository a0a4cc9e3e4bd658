// What asks for an arc panel from outside it: the View menu's Story
// Questions, Plants & Payoffs and Story Knowledge, "View all Arcs", and a
// request to open one arc in its side panel (from the Arcs panel's "Edit
// arc"). The page opens the panel; the panel takes a waiting focus when it
// mounts or is already open.

import type { ArcKind } from "../model";

/** A tool the arc screens open: a kind's side panel or the Arcs panel. */
export type ArcTool = ArcKind | "arcs";

export type ArcPanelRequest = { kind: "toggle" | "open"; tool: ArcTool };

/** One arc to show in its side panel, in edit mode when asked; `fromMatrix` when asked by the Arcs panel. */
export interface ArcFocus {
  kind: ArcKind;
  id: string;
  edit: boolean;
  fromMatrix: boolean;
}

type Listener = (request: ArcPanelRequest) => void;

const listeners = new Set<Listener>();
const focusListeners = new Set<() => void>();
let pending: ArcFocus | null = null;

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onArcPanelRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

function send(request: ArcPanelRequest): void {
  for (const fn of [...listeners]) fn(request);
}

/** The View menu's choice of a kind: opens its panel, or closes it when open. */
export function toggleArcPanel(kind: ArcKind): void {
  send({ kind: "toggle", tool: kind });
}

/** Opens a tool's panel (nothing when it is open). */
export function openArcTool(tool: ArcTool): void {
  send({ kind: "open", tool });
}

/** Opens an arc in its kind's side panel. */
export function focusArc(focus: ArcFocus): void {
  pending = focus;
  send({ kind: "open", tool: focus.kind });
  for (const fn of [...focusListeners]) fn();
}

/** Hears that a focus waits; returns the unsubscribe function. */
export function onArcFocusWaiting(fn: () => void): () => void {
  focusListeners.add(fn);
  return () => void focusListeners.delete(fn);
}

/** The waiting focus of a kind, once; null when none waits for it. */
export function takeArcFocus(kind: ArcKind): ArcFocus | null {
  if (!pending || pending.kind !== kind) return null;
  const was = pending;
  pending = null;
  return was;
}
