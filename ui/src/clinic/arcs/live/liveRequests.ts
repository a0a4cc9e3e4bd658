// What opens the Live Reporting popover from outside its button: the
// Chapters view's arc-warning mark and the waveform's Reporting button. A
// request may carry the place to hang the popover under.

export interface LiveReportingRequest {
  /** The element's box to open under; null opens under the toolbar's button. */
  anchor: { left: number; bottom: number } | null;
  /** Closes the popover when it is already open under the same place. */
  toggle: boolean;
}

type Listener = (request: LiveReportingRequest) => void;

const listeners = new Set<Listener>();

export function onLiveReportingRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

export function requestLiveReporting(anchor: LiveReportingRequest["anchor"] = null, toggle = false): void {
  for (const fn of [...listeners]) fn({ anchor, toggle });
}
