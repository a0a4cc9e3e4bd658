// Requests the schedule's screens make of the planner page: the settings on
// their Schedule tab, and the Schedule window. The page answers; nothing
// happens where none listens.

const settingsListeners = new Set<() => void>();

/** Calls `fn` when a screen asks for the schedule settings; returns the unsubscribe function. */
export function onScheduleSettingsRequest(fn: () => void): () => void {
  settingsListeners.add(fn);
  return () => void settingsListeners.delete(fn);
}

/** Asks the page to open the settings on their Schedule tab. */
export function requestScheduleSettings(): void {
  for (const fn of [...settingsListeners]) fn();
}

export type ScheduleWindowRequest = "toggle" | "open";

const windowListeners = new Set<(request: ScheduleWindowRequest) => void>();

/** Calls `fn` when something asks for the Schedule window: Today's links, the menu's Schedule, the view toggle. */
export function onScheduleWindowRequest(fn: (request: ScheduleWindowRequest) => void): () => void {
  windowListeners.add(fn);
  return () => void windowListeners.delete(fn);
}

/** Opens the Schedule window, or with "toggle" closes it when it shows. */
export function requestScheduleWindow(request: ScheduleWindowRequest = "open"): void {
  for (const fn of [...windowListeners]) fn(request);
}
