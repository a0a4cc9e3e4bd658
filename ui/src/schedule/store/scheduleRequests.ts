// Requests the schedule's screens make of the planner page: the settings on
// their Schedule tab. The page answers; nothing happens where none listens.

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
