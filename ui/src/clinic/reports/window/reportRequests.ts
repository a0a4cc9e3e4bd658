// What asks for the Reports window from outside it: the menu's Reports
// items and Live Reporting. The window keeps the last report when a request
// names none; any other text opens Story Health.

import { resolveReportId, type ReportId } from "./model/reportIds";

export interface ReportsRequest {
  id: ReportId | null;
  demo: boolean;
}

type Listener = (request: ReportsRequest) => void;

const listeners = new Set<Listener>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onReportsRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

const closeListeners = new Set<() => void>();

/** Calls `fn` when the window is asked to close; returns the unsubscribe function. */
export function onReportsClose(fn: () => void): () => void {
  closeListeners.add(fn);
  return () => void closeListeners.delete(fn);
}

/** Closes the window, which opens next on Story Health (the guided tour clears the page so). */
export function closeReports(): void {
  for (const fn of [...closeListeners]) fn();
}

/** Opens the window on a report (null keeps the last one shown). */
export function requestReports(id: string | null, demo = false): void {
  const request = { id: id === null || id === "" ? null : resolveReportId(id), demo };
  for (const fn of [...listeners]) fn(request);
}
