// The application's start address sends the writer straight on to the planner.

/** Replaces the start address "/" with "/planner", so Back never returns to it; true when it did. */
export function leaveStartRoute(history: Pick<History, "replaceState">, location: Pick<Location, "pathname" | "search">): boolean {
  if (location.pathname !== "/") return false;
  history.replaceState(null, "", `/planner${location.search}`);
  return true;
}
