// Asks the Arcs panel for one of its views from outside it (the guided tour
// opens it on Timeframes, Heatmap, Debt or Load). A request made before the
// panel is drawn waits for it.

/** The views of the Arcs panel. */
export type ArcPanelView = "matrix" | "timeframes" | "heatmap" | "debt" | "load";

let pending: ArcPanelView | null = null;
const listeners = new Set<() => void>();

/** Asks for a view; the open panel switches at once, a panel drawn later opens on it. */
export function requestArcView(view: ArcPanelView): void {
  pending = view;
  for (const fn of [...listeners]) fn();
}

/** The view asked for and not yet shown, once; null when none waits. */
export function takeArcView(): ArcPanelView | null {
  const view = pending;
  pending = null;
  return view;
}

/** Calls `fn` when a view is asked for; returns the unsubscribe function. */
export function onArcViewRequest(fn: () => void): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}
